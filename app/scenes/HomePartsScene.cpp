#include "title_home/help/HelpScreens.h"
#include "title_home/terms/TermsScreens.h"
#include "ui/kit/Controls.h"
#include "ui/kit/HomeKit.h"
#include "app/scenes/SceneBuilders.h"
#include "characters/EffTrustLevelUpAnim.h"
#include "characters/LevelUpDisplay.h"
#include "foundation/master/CharaIntimacyTableComponent.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/UserExpTableComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/canvas/Slider.h"
#include "shop/CharaChange.h"
#include "ui/widgets/BatteryCheck.h"
#include "ui/widgets/GetDateTime.h"

namespace nk {
namespace {

void SetHomeActive(Engine& engine, bool active) {
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine)) user->isHomeActive = active;
}

// The demo's home: once the two ladders are there it shows the companion's status in the
// header; it hides the title bar and closes the drawers.
class PartsHomeMenu final : public Menu {
 public:
  Ref<SetHeaderState> header;
  Ref<NavigationBarManager> bar;
  Ref<MenuDrag> left, right;
  Ref<CharaChange> selector;

  Task<void> InitializeAsync() override {
    if (DataTableManager* tables = DataTableManager::InScene(engine())) {
      co_await tables->UserExpTable().GetCoroutine([](UserExpTable&) {});
      co_await tables->IntimacyTable().GetCoroutine([](CharaIntimacyTable&) {});
    }
    if (selector) selector->selectCharaID = selector->oldCharaID = UserStatusManager::Of(engine()).character_id;
    if (header) header->InitializeHeader();
  }
  void Initialize() override {
    if (bar) bar->Hide();
    if (left) left->MenuReset();
    if (right) right->MenuReset();
    SetHomeActive(engine(), true);
  }
};

// A feature screen under the title bar, with back to the home and help.
class PartsFeatureMenu final : public Menu {
 public:
  Ref<NavigationBarManager> bar;

  void Initialize() override {
    SetHomeActive(engine(), false);
    if (!bar) return;
    bar->Open("pedometer");
    bar->BackButton("HomePartsMenu", "SlideOut");
    bar->HelpButton("pedometer", 1);
  }
};

// A clock with the date and the battery, below the header on the right.
void AddClock(RectTransform& parent) {
  RectTransform& plate = RectTransform::CreateChild(parent.gameObject(), "Clock");
  plate.anchoredPosition = {300, 650};
  plate.sizeDelta = {420, 110};
  Image& back = plate.gameObject().AddComponent<Image>();
  back.SetColor(Color(1, 0.98f, 0.94f, 0.92f));
  kit::SetPicture(back, kit::kPanelPicture);
  auto& clock = plate.gameObject().AddComponent<GetDateTime>();
  auto label = [&](const char* name, Vec2 at, int size, float width) -> Text& {
    Text& text = kit::AddLabel(plate, name, "", at, size, width);
    text.SetColor(kit::kInk);
    text.raycastTarget = false;
    return text;
  };
  clock.dayText = &label("ClockDay", {-70, 22}, kit::type::kFine, 220);
  clock.dayofweekText = &label("ClockWeekday", {62, 22}, kit::type::kFine, 80);
  clock.timeText = &label("ClockTime", {-44, -24}, kit::type::kBody, 160);
  Slider& gauge = kit::AddGauge(plate, "Battery", {110, -24}, {110, 30}, Color(0.45f, 0.78f, 0.5f, 1), 0);
  plate.gameObject().AddComponent<BatteryCheck>().slider = &gauge;
}

}  // namespace

// The parts of the home scene in one place: the status header counting rewards up, the
// side drawers, the banner strip and the clock on a home menu; a feature menu under the
// title bar with back and help.
void BuildHomePartsScene(Scene& scene) {
  kit::CreateInitializer(scene);
  RectTransform& canvas = kit::CreateScreen(scene, kit::kHomeBackdropPicture);
  MenuManager& manager = kit::CreateMenuManager(scene, canvas, "HomePartsMenu");

  auto& home = kit::AddMenu<PartsHomeMenu>(manager, canvas, "HomePartsMenu");
  RectTransform& panel = kit::AddScreenPanel(home);
  AddClock(panel);
  kit::AddCaption(panel, "ぬくりんのおうち", {0, 420});
  Button& reward = kit::AddButton(panel, "RewardButton", "ごほうびを受け取る", {0, 120}, {620, 150});
  Button& feature = kit::AddButton(panel, "FeatureButton", "歩数計をひらく", {0, -80}, {620, 150});
  kit::AddBannerStrip(panel, "Home", {0, -640});
  kit::Drawers drawers =
      kit::AddDrawers(*RectTransform::Find(home.gameObject()), nullptr,
                           {"天気", "歩数計", "今日の占い", "やること", "カレンダー"}, {"お知らせ", "プロフィール", "設定", "ヘルプ", "サポート"});

  auto& other = kit::AddMenu<PartsFeatureMenu>(manager, canvas, "HomePartsFeature");
  RectTransform& body = kit::AddSlidingPanel(other, "Panel", {0, -120}, {900, 560});
  kit::AddMessageBox(body, "Note", {0, 0}, {900, 560}, "左上の戻るボタンでホームへ、右上の ? でこの画面の使いかたを開きます。",
                     kit::type::kLabel);

  // Above the menus: the header and the title bar, and the selector and level-up parts
  // the header reads.
  SetHeaderState& header = kit::AddStatusHeader(canvas);
  NavigationBarManager& bar = kit::AddNavigationBar(canvas);
  GameObject& parts = scene.CreateObject("CharacterParts");
  header.charaChange = &parts.AddComponent<CharaChange>();
  header.levelUpDisplay = &parts.AddComponent<LevelUpDisplay>();
  header.EFFTrustAnim = &parts.AddComponent<EffTrustLevelUpAnim>();

  home.header = &header;
  home.bar = &bar;
  home.left = &drawers.left;
  home.right = &drawers.right;
  home.selector = parts.GetComponent<CharaChange>();
  other.bar = &bar;

  SetHeaderState* counted = &header;
  reward.onClick.AddListener(WhileAlive(counted, [counted] {
    counted->IntimacyExpUpdate(5);
    counted->UserExpUpdate(40);
    counted->GetCoin(120);
  }));
  MenuManager* menus = &manager;
  feature.onClick.AddListener(WhileAlive(menus, [menus] { menus->Transition("HomePartsFeature", "SlideOut"); }));

  UIDialogManager& dialogs = kit::CreateDialogManager(scene);
  kit::AddGenericDialogs(dialogs);
  // The banners' links that open in the app.
  AddTermsDialog(dialogs);
  AddMenuHelpDialog(dialogs);
}

}  // namespace nk
