// One notice of the operator: its id, title, start of publication and whether the user has
// read it. The list and its row share one object, so a read mark set on the row shows in the
// list's indicator.
#pragma once

#include <string>

#include "platform/text/DateTime.h"

namespace nk {

class NoticeContents {
 public:
  NoticeContents(int id, std::string title, DateTime infoDate, bool receiveFlg)
      : id_(id), title_(std::move(title)), infoDate_(infoDate), receiveFlg_(receiveFlg) {}

  int GetId() const { return id_; }
  const std::string& GetTitle() const { return title_; }
  DateTime GetInfoDate() const { return infoDate_; }
  bool GetReceiveFlg() const { return receiveFlg_; }
  void SetReceiveFlg() { receiveFlg_ = true; }

 private:
  int id_;
  std::string title_;
  DateTime infoDate_;
  bool receiveFlg_;
};

}  // namespace nk
