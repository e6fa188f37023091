// The title screen ("Title") and its start-up sequence. The first tap starts the sequence as
// a step machine, one step at a time:
//   AccountCheck   the saved user record is read again; without an account "NewGameDialog"
//                  asks for a new game (registration) or a take-over, and the check runs
//                  again after either;
//   SignIn         login.php with the saved account, waiting for its success;
//   Terms          the terms acceptance, when the log-in asked for it (a refusal goes back
//                  to the title scene);
//   FirstRun       the first-run set-up (FirstRunSetUp), at progress 0;
//   DownloadCheck  the download size: something to fetch at progress 2 or more opens the
//                  download scene;
//   NextScene      the scene the progress calls for, behind "TutorialRestartDialog" for a
//                  returning user who has not finished the tutorial.
// An error answer to the registration or the log-in lets the title be tapped again; that tap
// starts a new run from the account check and the earlier run is given up (its late replies
// change nothing).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Task.h"
#include "platform/core/TaskScheduler.h"
#include "ui/menu/Menu.h"

namespace nk {

struct UserInformationRepository;

enum class TitleStep { AccountCheck, SignIn, Terms, FirstRun, DownloadCheck, NextScene, End };

class TitleMain final : public Menu {
 public:
  static constexpr std::string_view kMenuName = "Title";
  static constexpr std::string_view kTitleMusic = "MERLO_M01";
  static constexpr std::string_view kTapSound = "SE_006";
  static constexpr float kResetMusicFadeSeconds = 0.2f;
  // The question when the saved account cannot log in.
  static constexpr std::string_view kLoginFailedMessage = "ログインに失敗しました。\nデータを削除してはじめますか？";

  // Set by the first tap; while set, taps on the title do nothing.
  bool tapDisable = false;
  // The last log-in reply asked for the terms.
  bool isRules = false;
  TaskHandle loginSequence;

  // `length` characters, each drawn uniformly and independently from availableChars
  // (PWS_CHARS when empty, at most 256 characters) with a cryptographic source.
  static std::string GenerateRandomPassword(int length, std::string_view availableChars = {});

  void OnTapTitle();
  // The saved volumes and text speed take effect; the title music starts.
  void Initialize() override;
  void OnActive() override;
  // Empties the download cache of the asset catalog.
  void ClearCache();

  // The step the running sequence is in; End when none runs.
  TitleStep step() const { return step_; }
  // How many runs of the sequence have started.
  std::uint64_t runs() const { return run_; }

 private:
  Task<void> StartSeaquenceMain();
  Task<TitleStep> RunStep(TitleStep step);
  Task<TitleStep> AccountCheck();
  // True when the account check goes on (the new account is saved); false when the sequence
  // stops there (a new tap asks again).
  Task<bool> FirstSignUpSequeince();
  Task<void> TackOverSequence();
  Task<TitleStep> SignInSequence();
  Task<TitleStep> TermsOfService();
  Task<TitleStep> PlofileEdit();
  Task<TitleStep> BundleDownloadSequence();
  TitleStep NextScene();

  // The question after 10000000 at log-in; "yes" starts again from empty save files.
  void OfferReset();
  void ResetAndRestart();
  // Whether replies for the run still count: a new run gives the earlier ones up.
  bool Current(std::uint64_t run) const { return run == run_; }
  UserInformationRepository* user();
  // Plays a voice of "vo_0N_<number>", N drawn from the five companions.
  void PlayCompanionVoice(std::string_view number);

  std::uint64_t run_ = 0;
  TitleStep step_ = TitleStep::End;
};

}  // namespace nk
