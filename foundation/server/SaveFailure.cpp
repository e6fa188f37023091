/*
 * Turns the error code of a failed save into a Japanese message with what happened, the reason and
 * what to do next, and hands it to the presenter.
 */
#include "foundation/server/SaveFailure.h"

#include <fmt/format.h>

#include <cerrno>
#include <string>

namespace nk {

namespace {

// What the user is told when a reply's handling could not save: that, and why.
std::string SaveFailureMessage(const std::error_code& error) {
  std::string reason;
  // std::errc has no name for an exceeded disk quota, so EDQUOT is compared by its number.
  if (error == std::errc::no_space_on_device || error.value() == EDQUOT) {
    reason = "端末の空き容量が足りません。";
  } else if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
             error == std::errc::read_only_file_system) {
    reason = "保存先に書き込む許可がありません。";
  } else if (error == std::errc::file_exists || error == std::errc::is_a_directory ||
             error == std::errc::not_a_directory) {
    reason = "保存先に同じ名前のファイルかフォルダがあり、書き込めませんでした。";
  } else {
    // Any other cause is told in the system's own words.
    reason = fmt::format("保存先に書き込めませんでした（{}）。", error.message());
  }
  return "データを保存できませんでした。\n" + reason + "\n空き容量と保存先を確かめてから、もう一度お試しください。";
}

}  // namespace

void ShowSaveFailure(HttpErrorPresenter& presenter, const std::error_code& error) {
  presenter.ShowSaveError("保存エラー", SaveFailureMessage(error));
}

}  // namespace nk
