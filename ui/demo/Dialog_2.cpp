#include "ui/demo/Dialog_2.h"

namespace nk {

void Dialog_2::OnInitialize(const Params& param) {
  onOk = HasParam<DialogCallback>(param, "onOk") ? GetParamValue<DialogCallback>(param, "onOk") : DialogCallback();
  if (title) title->SetText(HasParam<std::string>(param, "title") ? GetParamValue<std::string>(param, "title") : "");
  if (message)
    message->SetText(HasParam<std::string>(param, "message") ? GetParamValue<std::string>(param, "message") : "");
}

void Dialog_2::OnButtonOK() {
  if (onOk) onOk();
}

}  // namespace nk
