/*
 * Moves the opener's texts into the labels and keeps its callback for the OK button, which does
 * nothing without one.
 */
#include "ui/demo/Dialog_2.h"

namespace nk {

void Dialog_2::OnInitialize(const Params& param) {
  Args args = ReadArgs<Args>(param, ParamMismatch::Skip);
  onOk = std::move(args.onOk);
  if (title) title->SetText(std::move(args.title));
  if (message) message->SetText(std::move(args.message));
}

void Dialog_2::OnButtonOK() {
  if (onOk) onOk();
}

}  // namespace nk
