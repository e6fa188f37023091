/*
 * Carries a total from the step counter through the accounting to the upload, the texts and the
 * saved history. GetCounter starts this from the screen and GetStepCountReceiver does it for a
 * reading, both through the same accounting. The tally in the history repository links one reading
 * to the next: its three fields belong together, and a baseline stored without its date would make
 * the next count wrong.
 */
#include "life_tools/steps/StepsController.h"

#include "foundation/device/StepManager.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"

namespace nk {

void StepsController::Register() {
  _stepController = &gameObject();
  if (StepManager* steps = StepManager::InScene(engine())) steps->SetStepsController(&gameObject());
}

void StepsController::GetCounter() {
  Register();
  if (_andText) _andText->SetText(kNoticeText);
  if (StepManager* steps = StepManager::InScene(engine())) steps->GetCounter();
  GetStepCountReceiver();
}

void StepsController::GetStepCountReceiver() {
  Register();
  StepManager* manager = StepManager::InScene(engine());
  RepositoryManager* repositories = RepositoryManager::InScene(engine());
  // Without a manager the total is 0, which AccountSteps answers with no account.
  const int total = manager ? manager->stepCount : 0;
  const std::optional<StepAccount> account =
      repositories ? AccountSteps({repositories->historyRepository.stepsCount, repositories->historyRepository.stepsCountDate,
                                   repositories->historyRepository.todaysStepsCount},
                                  total, repositories->userInformationRepository.serverNowTime(engine().clock()))
                   : std::nullopt;
  // Covers both a missing repository manager and a total of 0 or less, so repositories is never
  // null below. The saved tally stays untouched.
  if (!account) {
    if (_stepCounter) _stepCounter->SetText(kNoStepsText);
    if (_stepLength) _stepLength->SetText(kNoDistanceText);
    return;
  }
  // Kept so that setMeterCounter can write the distance again without a new accounting.
  _steps = account->steps;
  // The entries hold whole counts for their dates, not increments: readings of 3000 and then 3500
  // steps on one day send 3000, then 3500.
  StepsApi(account->uploads);
  if (_stepCounter) _stepCounter->SetText(account->stepsText);
  if (_stepLength) _stepLength->SetText(account->distanceText);
  HistoryRepository& history = repositories->historyRepository;
  history.stepsCount = account->tally.stepsCount;
  history.stepsCountDate = account->tally.stepsCountDate;
  history.todaysStepsCount = account->tally.todaysStepsCount;
  try {
    repositories->SaveHistory();
  } catch (const FileWriteError& e) {
    // The tally stays in memory and is saved with the next reading.
    Log::Error("StepsController: the step count could not be saved: {}", e.what());
  }
}

void StepsController::setMeterCounter() {
  // On a new day this shows the distance of the shared-out daily count, where the accounting
  // itself had shown "0ｋｍ".
  if (_stepLength) _stepLength->SetText(DistanceText(_steps));
}

void StepsController::StepsApi(const std::vector<StepUpload>& entries) {
  HttpAccess* http = HttpAccess::InScene(engine());
  if (!http) return;
  HttpAccess::Json list = HttpAccess::Json::array();
  // The nested braces make a JSON object with the keys "date" and "steps", not an array of pairs.
  for (const StepUpload& entry : entries) list.push_back(HttpAccess::Json{{"date", entry.date}, {"steps", entry.steps}});
  HttpAccess::Json body = http->TokenBody();
  body["steps"] = std::move(list);
  // Hosted by the server client, so that an upload goes out while this screen is hidden.
  http->Post(Constants::Http::Of(engine()).API_SET_STEPS, std::move(body), {},
             [](std::int64_t code) { Log::Info("error code:{}", code); });
}

}  // namespace nk
