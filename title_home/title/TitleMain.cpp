/*
 * Drives the title screen from the first tap to the next scene. OnTapTitle starts a task whose
 * loop runs one step at a time; each step returns the one to follow, and End leaves the loop. The
 * steps share the user record, the isRules flag and tapDisable, which blocks further taps until an
 * error path clears it. Server replies are awaited, while the dialogs' answers are polled from the
 * record. A log-in refused with AUTHENTICATION_LOGIN_FAILED leads to an offer to delete the save
 * and start again.
 */
#include "title_home/title/TitleMain.h"

#include <fmt/format.h>

#include <array>
#include <memory>
#include <optional>

#include "foundation/assets/AssetDownloader.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/ErrorCode.h"
#include "foundation/server/constants/Http.h"
#include "foundation/sound/SoundManager.h"
#include "platform/assets/RemoteCatalog.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/crypto/Crypto.h"
#include "scenario/script/AdvDefine.h"
#include "title_home/firstrun/FirstRunSetUp.h"
#include "title_home/title/AccountRequest.h"
#include "title_home/title/NewGameDialog.h"
#include "title_home/title/RulesCheckDialog.h"
#include "title_home/title/TakeOverFlow.h"
#include "title_home/title/TitleSession.h"
#include "title_home/title/TutorialRestartDialog.h"
#include "ui/dialog/ConfirmDialog.h"
#include "ui/dialog/OKDialog.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/scene/SceneTransition.h"

namespace nk {
namespace {

using Code = Constants::ErrorCode;

// Whether a returning user who has not finished the tutorial is told before the scene changes.
enum class RestartNotice { Shown, Skipped };

// The scene for each tutorial progress once the sequence has come through.
struct ProgressScene {
  TutorialProgress progress;
  SceneId scene;
  // Skipped goes straight to the scene; Shown asks first, unless this session began at progress 0.
  RestartNotice notice;
};
// NextScene takes the row whose progress equals the record's, so each progress needs one row;
// without one it only logs a warning.
constexpr std::array<ProgressScene, 6> kProgressScenes = {{
    {TutorialProgress::Start, SceneId::Title, RestartNotice::Shown},
    {TutorialProgress::InputProfile, SceneId::AdvTutorial, RestartNotice::Shown},
    {TutorialProgress::FirstScenario, SceneId::AssetDownload, RestartNotice::Shown},
    {TutorialProgress::CharacterSelect, SceneId::Home, RestartNotice::Shown},
    {TutorialProgress::HomeTutorial, SceneId::Home, RestartNotice::Skipped},
    {TutorialProgress::FirstStart, SceneId::Home, RestartNotice::Skipped},
}};

constexpr std::string_view kResetKeptFailedMessage =
    "今のデータを退避できなかったため、\n削除を取りやめました。";

}  // namespace

std::string TitleMain::GenerateRandomPassword(int length, std::string_view availableChars) {
  if (availableChars.empty()) availableChars = AccountRequest::PWS_CHARS;
  NK_ASSERT(availableChars.size() <= 256, "a password alphabet of at most 256 characters");
  const std::size_t n = availableChars.size();
  // Bytes at or above the largest multiple of n would favour the first characters: drawn again.
  const std::size_t limit = 256 - 256 % n;
  std::string password;
  password.reserve(static_cast<std::size_t>(std::max(length, 0)));
  // A length of zero or less skips the loop and gives an empty password.
  while (static_cast<int>(password.size()) < length) {
    // For an alphabet of up to 256 characters more than half of the byte values are usable, so
    // twice the length is enough on average; if a batch falls short, the outer loop draws another.
    for (std::uint8_t byte : crypto::RandomBytes(static_cast<std::size_t>(length) * 2)) {
      // With 62 characters the limit is 256 - 8 = 248: byte 247 gives index 61, while 248 to 255
      // are dropped.
      if (byte >= limit) continue;
      password += availableChars[byte % n];
      if (static_cast<int>(password.size()) == length) break;
    }
  }
  return password;
}

UserInformationRepository* TitleMain::user() { return RepositoryManager::UserOf(engine()); }

void TitleMain::PlayCompanionVoice(std::string_view number) {
  SoundManager* sound = SoundManager::InScene(engine());
  if (!sound) return;
  // The upper bound is left out, so this gives 1 to 5; a 3 with "1011" makes "vo_03_1011".
  const int companion = Random::Of(engine()).Range(1, 6);
  sound->PlayVoice(fmt::format("vo_0{}_{}", companion, number));
}

void TitleMain::Initialize() {
  UserInformationRepository* record = user();
  SoundManager* sound = SoundManager::InScene(engine());
  // The volumes are set before the music starts, so that it begins at the saved level.
  if (record && sound) sound->SetVolume(record->bgmVolum, record->seVolum, record->voiceVolum);
  if (record) AdvDefine::Of(engine()).SetTextSpeed(record->textspeed);
  if (sound) sound->PlayBgm(std::string(kTitleMusic), BgmOption::StopOthers, 0.2f);
}

void TitleMain::OnActive() { PlayCompanionVoice("1011"); }

void TitleMain::ClearCache() {
  std::string why;
  if (!RemoteCatalog::Of(engine()).ClearCache(&why)) Log::Error("the download cache could not be cleared: {}", why);
}

void TitleMain::OnTapTitle() {
  if (tapDisable) return;
  tapDisable = true;
  // An earlier run may still be waiting for a reply or an answer; it is stopped so that two runs
  // never work on the record side by side.
  loginSequence.Stop();
  loginSequence = StartTask(StartSeaquenceMain(), "TitleMain.StartSeaquenceMain");
  if (SoundManager* sound = SoundManager::InScene(engine())) sound->PlaySe(std::string(kTapSound));
}

Task<void> TitleMain::StartSeaquenceMain() {
  // The run keeps its own number, so that it can tell later whether a newer one has started.
  const std::uint64_t run = ++run_;
  for (TitleStep step = TitleStep::AccountCheck; step != TitleStep::End;) {
    step_ = step;
    step = co_await RunStep(step);
  }
  // An outdated run must not report End while a newer one is in the middle of a step.
  if (Current(run)) step_ = TitleStep::End;
}

Task<TitleStep> TitleMain::RunStep(TitleStep step) {
  switch (step) {
    case TitleStep::AccountCheck:
      co_return co_await AccountCheck();
    case TitleStep::SignIn:
      co_return co_await SignInSequence();
    case TitleStep::Terms:
      co_return co_await TermsOfService();
    case TitleStep::FirstRun:
      co_return co_await PlofileEdit();
    case TitleStep::DownloadCheck:
      co_return co_await BundleDownloadSequence();
    case TitleStep::NextScene:
      co_return NextScene();
    case TitleStep::End:
      break;
  }
  co_return TitleStep::End;
}

Task<TitleStep> TitleMain::AccountCheck() {
  RepositoryManager* repositories = RepositoryManager::InScene(engine());
  if (!repositories) {
    Log::Error("the title sequence needs the user record");
    co_return TitleStep::End;
  }
  bool loaded = false;
  // A record that cannot be read counts as no account: loaded stays false and the new-game
  // question follows.
  try {
    loaded = repositories->LoadUserRepository();
  } catch (const std::exception& e) {
    Log::Error("the user record could not be read: {}", e.what());
  }
  UserInformationRepository& record = repositories->userInformationRepository;
  if (loaded && !record.UserId.empty()) co_return TitleStep::SignIn;

  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Open<NewGameDialog>();
  // The answer comes through the record and not through a callback: 0 means none yet, kNewGame
  // registers, and any other value starts a take-over.
  co_await Until([&record] { return record.newGame != 0; });
  if (record.newGame == NewGameDialog::kNewGame) {
    if (!co_await FirstSignUpSequeince()) co_return TitleStep::End;
  } else {
    co_await TackOverSequence();
  }
  // Both ways return to the check, so sign-in begins only with an account that can be loaded from
  // the save.
  co_return TitleStep::AccountCheck;
}

Task<bool> TitleMain::FirstSignUpSequeince() {
  HttpAccess* access = HttpAccess::InScene(engine());
  if (!access) co_return true;
  // The same password is sent with the registration and saved with its reply; each attempt draws a
  // new one.
  const std::string password = GenerateRandomPassword(AccountRequest::kPasswordLength, AccountRequest::PWS_CHARS);
  const ServerReply<nlohmann::json> reply =
      co_await access->Call(Constants::Http::Of(engine()).API_REGISTRATION, AccountRequest::Registration(password),
                            {.onError = WhileAlive(this, [this](std::int64_t) { tapDisable = false; })});
  RepositoryManager* repositories = RepositoryManager::InScene(engine());
  if (!reply || !repositories) co_return false;
  // Without the saved account a new tap asks again.
  try {
    // A false result and a failed file write both end in the lines below, which free the title for
    // another tap.
    if (AccountRequest::SaveRegistration(*reply, password, *repositories)) co_return true;
  } catch (const FileWriteError& e) {
    access->ShowSaveFailure(e);
  }
  tapDisable = false;
  co_return false;
}

// The flow's end callback carries no result; the caller finds out whether there is an account by
// loading the record again.
Task<void> TitleMain::TackOverSequence() {
  Completion<> ended;
  TakeOverFlow::Start(engine(), TakeOverCaller::TitleSequence, {}, [ended]() mutable { ended.Set(); });
  co_await ended.Later();
}

Task<TitleStep> TitleMain::SignInSequence() {
  HttpAccess* access = HttpAccess::InScene(engine());
  UserInformationRepository* record = user();
  if (!access || !record) co_return TitleStep::End;
  const ServerReply<nlohmann::json> reply =
      co_await access->Call(Constants::Http::Of(engine()).API_LOGIN, AccountRequest::Login(*record),
                            {.claimedCodes = {Code::AUTHENTICATION_LOGIN_FAILED},
                             .onError = WhileAlive(this, [this](std::int64_t) { tapDisable = false; })});
  if (!reply) {
    if (reply.code() == Code::AUTHENTICATION_LOGIN_FAILED) OfferReset();
    co_return TitleStep::End;
  }
  // The record is looked up again, because the repository may have gone while the call was
  // waiting.
  UserInformationRepository* current = user();
  if (!current) co_return TitleStep::End;
  try {
    const LoginOutcome outcome = AccountRequest::ApplyLogin(*reply, *current, engine().clock());
    isRules = outcome.rules;
    // Progress 0 marks the session as a first run, and NextScene then leaves out the restart
    // notice.
    if (outcome.progress == 0) TitleSession::Of(engine()).firstProgress = 1;
  } catch (const ReplyDecodeError& e) {
    Log::Error("login.php: {}", e.what());
    tapDisable = false;
    co_return TitleStep::End;
  }
  co_return TitleStep::Terms;
}

void TitleMain::OfferReset() {
  UIDialogManager* dialogs = UIDialogManager::InScene(engine());
  if (!dialogs) return;
  dialogs->Open<ConfirmDialog>({.message = std::string(kLoginFailedMessage),
                                .onButtonClick = WhileAlive(this, [this, dialogs](bool yes) {
                                  // A "no" only closes the question and leaves the save as it is.
                                  if (!yes) return dialogs->Close();
                                  ResetAndRestart();
                                })});
}

void TitleMain::ResetAndRestart() {
  RepositoryManager* repositories = RepositoryManager::InScene(engine());
  UIDialogManager* dialogs = UIDialogManager::InScene(engine());
  if (!repositories || !dialogs) return;
  // The account's only copy is kept aside before anything is deleted; without that, nothing is.
  if (!repositories->KeepAside(RepositoryManager::REPOSITORY_USERINFO, "reset")) {
    // The reset question is still open at this point, so it is closed before the failure notice
    // appears.
    dialogs->CloseAll();
    dialogs->Open<OKDialog>(
        {.message = std::string(kResetKeptFailedMessage), .onButtonClick = [dialogs] { dialogs->Close(); }});
    return;
  }
  repositories->ClearRepository();
  // Loading again after the clear keeps the deleted account's values from being carried into the
  // new title scene.
  repositories->LoadAllRepository();
  if (SoundManager* sound = SoundManager::InScene(engine())) sound->StopBgm(BgmStop::FadeOut, kResetMusicFadeSeconds);
  ChangeScene(engine(), SceneId::Title);
}

Task<TitleStep> TitleMain::TermsOfService() {
  if (!isRules) co_return TitleStep::FirstRun;
  UserInformationRepository* record = user();
  UIDialogManager* dialogs = UIDialogManager::InScene(engine());
  HttpAccess* access = HttpAccess::InScene(engine());
  if (!record || !dialogs || !access) co_return TitleStep::End;
  dialogs->Open<RulesCheckDialog>();
  // The dialog answers by changing the record's rules, so this polls until it is no longer
  // kPending.
  co_await While([record] { return record->rules == RulesCheckDialog::kPending; });
  if (record->rules == RulesCheckDialog::kRefused) {
    ChangeScene(engine(), SceneId::Title);
    co_return TitleStep::End;
  }
  // A value that is neither refused nor accepted goes on without telling the server anything.
  if (record->rules != RulesCheckDialog::kAccepted) co_return TitleStep::FirstRun;
  HttpAccess::Json json;
  json["token"] = record->AccessToken;
  json["rules"] = 1;
  json["privacy_policy"] = 1;
  if (!co_await access->Call(Constants::Http::Of(engine()).API_SET_ACCEPT_RULES, std::move(json)))
    co_return TitleStep::End;
  co_return TitleStep::FirstRun;
}

Task<TitleStep> TitleMain::PlofileEdit() {
  if (!co_await FirstRunSetUp::PlofileEdit(*this)) co_return TitleStep::End;
  co_return TitleStep::DownloadCheck;
}

Task<TitleStep> TitleMain::BundleDownloadSequence() {
  AssetDownloader* downloader = gameObject().GetComponent<AssetDownloader>();
  if (!downloader) {
    Log::Error("SizeCheck Error");
    co_return TitleStep::NextScene;
  }
  struct Answer {
    std::optional<DownloadAsset> size;
    bool failed = false;
  };
  // The callbacks share ownership of the answer, so a late one still has somewhere to write after
  // this run has been stopped.
  auto answer = std::make_shared<Answer>();
  downloader->DownloadSizeCheck([answer](DownloadAsset assets) { answer->size = std::move(assets); },
                                [answer] { answer->failed = true; });
  co_await Until([answer] { return answer->size || answer->failed; });
  // A failed size check does not hold the player up; the sequence goes on without the download
  // scene.
  if (answer->failed) {
    Log::Error("SizeCheck Error");
    co_return TitleStep::NextScene;
  }
  UserInformationRepository* record = user();
  // The progress values are compared as numbers, so their order in the enum matters: InputProfile
  // skips the download even when there are bytes to fetch, FirstScenario does not.
  if (!record || answer->size->TotalSize().Byte < 1 ||
      static_cast<int>(record->progress) < static_cast<int>(TutorialProgress::FirstScenario))
    co_return TitleStep::NextScene;
  ChangeScene(engine(), SceneId::AssetDownload);
  co_return TitleStep::End;
}

TitleStep TitleMain::NextScene() {
  UserInformationRepository* record = user();
  if (!record) return TitleStep::End;
  for (const ProgressScene& row : kProgressScenes) {
    if (row.progress != record->progress) continue;
    // At CharacterSelect a first-run session goes straight to Home, while a returning user gets
    // the dialog with Home's name; at HomeTutorial both go straight there.
    if (TitleSession::Of(engine()).firstProgress == 1 || row.notice == RestartNotice::Skipped) {
      ChangeScene(engine(), row.scene);
    } else if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) {
      dialogs->Open<TutorialRestartDialog>({.scene = std::string(NameOf(row.scene))});
    }
    return TitleStep::End;
  }
  Log::Warning("tutorial progress {} calls for no scene", static_cast<int>(record->progress));
  return TitleStep::End;
}

}  // namespace nk
