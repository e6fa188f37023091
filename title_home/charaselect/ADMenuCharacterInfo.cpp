/*
 * Shows one companion's profile page, with texts, a model and sample voices, and lets the user
 * choose that companion when the page was opened with isNext. InitializeAsync must have finished
 * before Initialize, which places a copy of the template loaded there; both read the index and
 * isNext from the menu arguments. The arrows do not change the page in place but open it again
 * with a new index. A confirmed choice is a chain of three posts, each sent from the success
 * callback of the one before, and the last one leads to the home scene.
 */
#include "title_home/charaselect/ADMenuCharacterInfo.h"

#include "characters/model/CharacterModel.h"
#include "foundation/assets/ObjectTemplate.h"
#include "foundation/master/Localize.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Log.h"
#include "platform/model2d/ModelAudioMouthInput.h"
#include "platform/text/CompositeFormat.h"
#include "title_home/charaselect/ADMenuCharacterList.h"
#include "title_home/firstrun/ProfileRequests.h"
#include "ui/dialog/ConfirmDialog.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/menu/MenuArgs.h"
#include "ui/menu/MenuManager.h"
#include "ui/scene/SceneTransition.h"

namespace nk {
namespace {

SoundManager* Sound(Engine& engine) { return SoundManager::InScene(engine); }

// An empty voice name or a scene without a SoundManager means silence, so callers need not check
// for either.
void Play(Engine& engine, const std::string& voice) {
  if (voice.empty()) return;
  if (SoundManager* sound = Sound(engine)) sound->PlayVoice(voice);
}

void StopVoices(Engine& engine) {
  if (SoundManager* sound = Sound(engine)) sound->StopVoiceAll();
}

}  // namespace

// Null when there is no profile master; the callers test the result before using it.
const CharacterProfile* ADMenuCharacterInfo::Current() const {
  return profileMaster ? profileMaster->At(currentCharacterIndex) : nullptr;
}

// Run by both InitializeAsync and Initialize, so that the loading and the showing work from the
// same arguments. The index is wrapped to the number of profiles before Current() uses it.
void ADMenuCharacterInfo::ReadParams() {
  const Args args = ReadMenuArgs<Args>(InitParam());
  currentCharacterIndex = args.index;
  if (profileMaster) currentCharacterIndex = CharacterProfileData::Wrap(currentCharacterIndex, profileMaster->Count());
  isNext = args.isNext;
}

Task<void> ADMenuCharacterInfo::InitializeAsync() {
  ReadParams();
  const CharacterProfile* profile = Current();
  // Templates are kept by model name, so a model that is already held is not loaded a second time.
  if (!profile || templates_.contains(profile->model)) co_return;
  // Copied before the co_await, so that the code after the suspension does not rely on the profile
  // pointer.
  const std::string model = profile->model;
  std::shared_ptr<const ObjectTemplate> loaded =
      co_await CharacterModel::LoadTemplate(engine(), model, ModelSource::BuiltinFirst);
  // A page without its model still shows its texts; the load said why.
  if (loaded) templates_.emplace(model, std::move(loaded));
}

void ADMenuCharacterInfo::Initialize() {
  sampleVoiceIndex = 0;
  ReadParams();
  // Set before the profile is checked, so the button is right even on a page that has nothing to
  // show.
  if (okButton) okButton->gameObject().SetActive(isNext);
  const CharacterProfile* current = Current();
  if (!current) {
    Log::Error("CharacterInfo: no companion's profile to show");
    return;
  }
  ShowTexts(*current);
  PlaceModel(*current);
}

void ADMenuCharacterInfo::ShowTexts(const CharacterProfile& p) {
  // Pairs each label with its value by pointer, so no string is copied to build the table. A label
  // that is not set is skipped and the others are still filled.
  const std::pair<Ref<Text>*, const std::string*> texts[] = {
      {&characterName, &p.name},     {&profile, &p.profile},       {&age, &p.age},
      {&birthday, &p.birthday},      {&blood_type, &p.blood_type}, {&height, &p.height},
      {&weight, &p.weight},          {&birthplace, &p.birthplace}, {&goods, &p.goods},
      {&speciality, &p.speciality},  {&hobby, &p.hobby},
  };
  for (const auto& [label, value] : texts)
    if (Text* text = label->get()) text->SetText(*value);
}

void ADMenuCharacterInfo::PlaceModel(const CharacterProfile& p) {
  GameObject* parent = modelParent.get();
  const auto found = templates_.find(p.model);
  // No template is an expected case: InitializeAsync stores none when the load fails, and the page
  // then stays without a model.
  if (!parent || found == templates_.end()) return;
  GameObject& model = found->second->Instantiate(parent);
  model.SetName(p.model);
  model.transform().localPosition = {0, 0, 0};
  model.transform().localScale = {1, 1, 1};
  // The mouth is driven by the audio source the voices play through, so it follows the sample
  // voices of this page.
  if (auto* mouth = model.GetComponent<ModelAudioMouthInput>())
    if (const SoundManager* sound = Sound(engine())) mouth->SetSource(sound->GetVoiceAudioSource());
}

// Removes the placed model, so that the next Initialize does not put a second one beside it. The
// templates stay in templates_ for reuse.
void ADMenuCharacterInfo::OnHide() {
  if (GameObject* parent = modelParent.get())
    for (GameObject* child : parent->Children()) child->Destroy();
}

void ADMenuCharacterInfo::OnDestroy() {
  if (renderTex) renderTex->Release();
}

// Opens this same page type with another index, hence the forced load. isNext is passed on, so
// paging keeps the OK button and the target of the back button. The index may be one step outside
// the range: from the first profile the left arrow passes -1, which is wrapped.
void ADMenuCharacterInfo::Reopen(int index) {
  StopVoices(engine());
  MenuManager* menus = MenuManager::InScene(engine());
  if (!menus || !profileMaster) return;
  menus->Transition<ADMenuCharacterInfo, MenuTransitionContentFade>(
      {.index = CharacterProfileData::Wrap(index, profileMaster->Count()), .isNext = isNext}, ForceLoad::Yes);
}

void ADMenuCharacterInfo::OnClickLeft() { Reopen(currentCharacterIndex - 1); }

void ADMenuCharacterInfo::OnClickRight() { Reopen(currentCharacterIndex + 1); }

void ADMenuCharacterInfo::OnClickBackButton() {
  // The page goes back to the list it belongs to: the first-choice list with isNext, the ordinary
  // selection without it.
  if (MenuManager* menus = MenuManager::InScene(engine()))
    isNext ? menus->Transition<ADMenuSelectFirstCharacter, MenuTransitionContentFade>()
           : menus->Transition<ADMenuCharacterSelect, MenuTransitionContentFade>();
}

void ADMenuCharacterInfo::OnClickCharacter() {
  const CharacterProfile* p = Current();
  // An empty list has to end here, since the index below is wrapped by the list's size.
  if (!p || p->sampleVoice.empty()) return;
  StopVoices(engine());
  // Wrapped before use so that it fits this profile's list, and again after stepping on. With
  // three voices the taps play 0, 1, 2 and then 0 again.
  sampleVoiceIndex = CharacterProfileData::Wrap(sampleVoiceIndex, static_cast<int>(p->sampleVoice.size()));
  Play(engine(), p->sampleVoice[static_cast<std::size_t>(sampleVoiceIndex)]);
  sampleVoiceIndex = CharacterProfileData::Wrap(sampleVoiceIndex + 1, static_cast<int>(p->sampleVoice.size()));
}

void ADMenuCharacterInfo::OnButtonOk() {
  const CharacterProfile* p = Current();
  // While a choice is being sent, a further press neither plays a voice nor opens a dialog.
  if (!p || choosing_) return;
  StopVoices(engine());
  Play(engine(), p->selectVoice);
  const std::string message = FormatComposite(Localize::TextOf(engine(), kConfirmKey), p->name);
  // The id and the voice are copied into the callback, so the answer does not depend on the
  // profile pointer still being valid. WhileAlive ties the callback to this page's lifetime. The
  // dialog is closed for yes and no alike; yes first starts the posts.
  UIDialogManager::OpenInScene<ConfirmDialog>(
      engine(), {.message = message, .onButtonClick = WhileAlive(this, [this, id = p->id, decide = p->decideVoice](bool yes) {
                   if (yes) {
                     StopVoices(engine());
                     Play(engine(), decide);
                     CharacterSelectAPI(id);
                   }
                   if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
                 })});
}

void ADMenuCharacterInfo::CharacterSelectAPI(int selectCharaID) {
  HttpAccess* access = HttpAccess::InScene(engine());
  const UserInformationRepository* user = RepositoryManager::UserOf(engine());
  // Tested before choosing_ is set, so a missing server client or user leaves the page free for
  // another try.
  if (!access || !user || choosing_) return;
  // One choice at a time: the server client re-sends a failed post from its dialog, and the
  // chain goes on from there.
  choosing_ = true;
  Log::Info("CharacterSelectAPI start");
  access->Post(Constants::Http::Of(engine()).API_SET_USER_DATA, ProfileRequests::SetUserData(*user, selectCharaID),
               WhileAlive(this, [this, selectCharaID](const nlohmann::json&) { OnChosenAsHome(selectCharaID); }));
}

void ADMenuCharacterInfo::OnChosenAsHome(int characterId) {
  // The local status takes the new companion once the first post has succeeded, without waiting
  // for the two posts that follow.
  UserStatusManager::Of(engine()).character_id = characterId;
  HttpAccess* access = HttpAccess::InScene(engine());
  const UserInformationRepository* user = RepositoryManager::UserOf(engine());
  if (!access || !user) return;
  access->Post(Constants::Http::Of(engine()).API_SET_USER_PROFILE, ProfileRequests::SetFavorCharacter(*user, characterId),
               WhileAlive(this, [this](const nlohmann::json&) { OnChosenAsFavourite(); }));
}

// Third post of the chain: reports the character selection step of the tutorial to the server,
// after the companion is set as home and favourite.
void ADMenuCharacterInfo::OnChosenAsFavourite() {
  HttpAccess* access = HttpAccess::InScene(engine());
  const UserInformationRepository* user = RepositoryManager::UserOf(engine());
  if (!access || !user) return;
  access->Post(Constants::Http::Of(engine()).API_SET_TUTORIAL,
               ProfileRequests::SetTutorial(*user, TutorialProgress::CharacterSelect),
               WhileAlive(this, [this](const nlohmann::json&) { OnTutorialPosted(); }));
}

// The end of the chain: the local progress is brought level with what the server has just
// accepted, before the home scene is opened.
void ADMenuCharacterInfo::OnTutorialPosted() {
  // Only now: every post of the choice has succeeded.
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->SetProgress(TutorialProgress::CharacterSelect);
  Log::Info("CharacterSelectAPI end");
  ChangeScene(engine(), SceneId::Home);
}

}  // namespace nk
