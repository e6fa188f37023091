/*
 * Loads a weather picture in two steps: SetWeather leaves the code in pending_, and OnEnable takes
 * it and starts the load. requests_ numbers the loads so that only the latest may set the picture.
 */
#include "life_tools/weather/WeatherIcon.h"

#include <fmt/format.h>

#include "foundation/assets/CatalogSprite.h"

namespace nk {

std::string WeatherIcon::Address(int weather) { return fmt::format("weather_icon_{:02}", weather); }

Image* WeatherIcon::image() {
  if (!image_) image_ = gameObject().GetComponent<Image>();
  return image_.get();
}

void WeatherIcon::SetWeather(int weather) {
  pending_ = weather;
  // No blank square while the first picture loads.
  if (Image* shown = image(); shown && !shown->sprite()) shown->SetEnabled(false);
  gameObject().SetActive(true);
  // For an object that was already active. If SetActive has just run OnEnable, pending_ is 0 and
  // this call does nothing.
  if (gameObject().activeInHierarchy()) OnEnable();
}

void WeatherIcon::OnEnable() {
  if (pending_ == 0) return;
  const int weather = pending_;
  pending_ = 0;
  StartTask(Load(weather, ++requests_), "weather icon");
}

Task<void> WeatherIcon::Load(int weather, std::uint64_t request) {
  SpritePtr sprite = co_await LoadCatalogSprite(engine(), Address(weather));
  // If load 1 finishes after load 2 has started, 1 is not 2 and its picture is dropped.
  if (request != requests_ || !sprite) co_return;
  if (Image* shown = image()) {
    shown->SetSprite(std::move(sprite));
    shown->SetEnabled(true);
  }
}

void WeatherIcon::Clear() {
  // Makes a load still under way outdated, so it cannot bring the picture back.
  ++requests_;
  pending_ = 0;
  if (!image()) return;
  image()->SetSprite(nullptr);
  gameObject().SetActive(false);
}

}  // namespace nk
