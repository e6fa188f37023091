/*
 * Finds the companion's parts for the bath screens and builds their framed subtitle.
 */
#include "bath/BathLook.h"

#include "platform/core/Scene.h"
#include "ui/kit/HomeKit.h"

namespace nk::bathkit {

using namespace kit;

Links LinksOf(const HomeScreenParts& home) {
  Scene& scene = home.screen.gameObject().scene();
  // Inactive objects are searched too, so a talk box hidden at that moment is still linked.
  return {home.model, scene.FindObjectOfType<TalkBoxPort>(Inactive::Include)};
}

// The frame is named after the text plus "Box"; the returned text sits at its centre.
Text& AddSubtitle(RectTransform& panel, const std::string& name, std::string text, float y, float x) {
  RectTransform& box = AddFramedPanel(panel, name + "Box", {x, y}, {600, 110});
  return AddText(box, name, std::move(text), {0, 0}, type::kBody, 560, TextAnchor::MiddleCenter, kInk);
}

}  // namespace nk::bathkit
