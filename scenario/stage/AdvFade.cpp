/*
 * Fades an image by moving its alpha a little each frame. fadeIn and fadeOut store target, time
 * and delay through Begin; Step then uses up the delay first and the time after it. When a fade
 * ends at alpha 0 the object is switched off, while at 1 it stays on and covers the stage.
 */
#include "scenario/stage/AdvFade.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "scenario/stage/AdvFadeColors.h"

namespace nk {
namespace {

// NaN and infinity become 0 as well as negative times; 45 becomes 30.
float Clamped(float seconds, const char* what) {
  if (!std::isfinite(seconds) || seconds < 0 || seconds > AdvFade::kMaxSeconds) {
    const float clamped = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, AdvFade::kMaxSeconds) : 0.0f;
    Log::Warning("Story fade: {} {} s taken as {} s", what, seconds, clamped);
    return clamped;
  }
  return seconds;
}

}  // namespace

Color AdvFadeColor(int number) {
  if (number < 1 || number > static_cast<int>(kAdvFadeColors.size())) {
    Log::Warning("Story fade: colour {} is not one of 1 to 9; black is taken", number);
    return kAdvFadeColors[0];
  }
  return kAdvFadeColors[static_cast<std::size_t>(number - 1)];
}

void AdvFade::Awake() {
  _isFadeIn = false;
  _isFadeOut = false;
  _color = Color(0, 0, 0, 1);
  _img = gameObject().GetComponent<Image>();
}

bool AdvFade::isDisp() const { return gameObject().activeInHierarchy() && _img && _img->enabled(); }

void AdvFade::SetColor(float r, float g, float b, float a, bool alpha) {
  _color.r = r;
  _color.g = g;
  _color.b = b;
  if (alpha) _color.a = a;
  if (_img) _img->SetColor(_color);
}

// The image keeps its present alpha, so a fade begun halfway through another goes on from there.
// Only the stored colour takes the target alpha now.
void AdvFade::Begin(float sec, float delay, float target) {
  gameObject().SetActive(true);
  if (!_img) _img = gameObject().GetComponent<Image>();
  _delay = Clamped(delay, "delay");
  _tgtTime = Clamped(sec, "time");
  _color.a = target;
  _tgtAlpha = target;
}

void AdvFade::fadeIn(float sec, float delay) {
  Begin(sec, delay, 0);
  _isFadeOut = false;
  if (_tgtTime + _delay > 0) {
    _isFadeIn = true;
    return;
  }
  if (_img) _img->SetColor(Color(_color.r, _color.g, _color.b, 0));
  _isFadeIn = false;
  gameObject().SetActive(false);
}

void AdvFade::fadeOut(float sec, float delay) {
  Begin(sec, delay, 1);
  _isFadeIn = false;
  if (_tgtTime + _delay > 0) {
    _isFadeOut = true;
    return;
  }
  if (_img) _img->SetColor(Color(_color.r, _color.g, _color.b, 1));
  _isFadeOut = false;
}

void AdvFade::Update() { Step(engine().time().deltaTime); }

void AdvFade::Step(float dt) {
  if (!(_tgtTime + _delay > 0)) return;
  if (_delay > 0) {
    if (dt <= _delay) {
      _delay -= dt;
      return;
    }
    // The rest of the step goes to the fade: a delay of 0.1 s and a step of 0.15 s leave 0.05 s.
    dt -= _delay;
    _delay = 0;
  }
  if (!_img) return;
  const float a = _img->color().a;
  float next = a;
  if (_tgtTime - dt <= 0) {
    next = _tgtAlpha;
    _tgtTime = 0;
  } else if (dt > 0) {
    // Spreading the remaining way over the remaining time keeps the pace even: from 0 to 1 in 1 s
    // with steps of 0.25 s, alpha goes 0.25, 0.5, 0.75, and the last step sets the target itself.
    next = a + (_tgtAlpha - a) * dt / _tgtTime;
    _tgtTime -= dt;
  }
  Color c = _img->color();
  c.a = next;
  _img->SetColor(c);
  if (_tgtTime > 0) return;
  _isFadeIn = false;
  _isFadeOut = false;
  if (next <= 0) gameObject().SetActive(false);
}

}  // namespace nk
