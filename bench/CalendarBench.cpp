// A calendar's month page as a slide builds it: the 42 cells of August 2020 (six rows) with
// their day numbers, rokuyō labels (the lunisolar calendar), holidays and colours, made from
// the cell template into the page's container, and destroyed again at the end of a frame.
// Aim: under 1 ms a page. References in the same run: the grid's data alone (dates,
// rokuyō, colours) and 42 copies of the cell template with nothing set.
#include <benchmark/benchmark.h>

#include "life_tools/calendar/CalendarListControl.h"
#include "life_tools/calendar/CalendarScreens.h"
#include "life_tools/calendar/MonthGrid.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/text/LunisolarCalendar.h"

namespace {

struct Page {
  nk::Engine engine;
  nk::LunisolarCalendar lunar;
  nk::CalendarListControl* list = nullptr;
  nk::GameObject* cell = nullptr;
  nk::RectTransform* days = nullptr;

  Page() {
    nk::GameObject& canvas = engine.scenes().active().CreateObject("Canvas");
    canvas.AddComponent<nk::RectTransform>();
    canvas.AddComponent<nk::CanvasScaler>();
    canvas.AddComponent<nk::Canvas>();
    nk::RectTransform& page = nk::RectTransform::CreateChild(canvas, "CalendarPage");
    page.sizeDelta = {1000, 876};
    list = &page.gameObject().AddComponent<nk::CalendarListControl>();
    days = &nk::RectTransform::CreateChild(page.gameObject(), "Days");
    list->_contect = days;
    cell = &nk::AddCalendarCellTemplate(page);
    list->_calItemList = cell;
    engine.Step(1.0 / 60);
  }
};

void BM_MonthPage(benchmark::State& state) {
  Page page;
  for (auto _ : state) {
    page.list->CreateCalendar(8, 2020, page.lunar);
    benchmark::DoNotOptimize(page.list->_calendars.size());
    page.engine.Step(1.0 / 60);  // the cells of the previous build go at the frame's end
  }
  state.counters["cells"] = static_cast<double>(page.list->_calendars.size());
}
BENCHMARK(BM_MonthPage)->Unit(benchmark::kMicrosecond);

void BM_MonthCellsData(benchmark::State& state) {
  nk::LunisolarCalendar lunar;
  for (auto _ : state) {
    auto cells = nk::BuildMonthCells(2020, 8, {}, lunar, nk::TrailingBlanks::UpToAWeek);
    benchmark::DoNotOptimize(cells.data());
  }
}
BENCHMARK(BM_MonthCellsData)->Unit(benchmark::kMicrosecond);

void BM_Reference42TemplateCopies(benchmark::State& state) {
  Page page;
  for (auto _ : state) {
    for (int i = 0; i < 42; ++i) {
      nk::GameObject& copy = nk::GameObject::Instantiate(*page.cell, &page.days->gameObject());
      copy.Destroy();
    }
    page.engine.Step(1.0 / 60);
  }
}
BENCHMARK(BM_Reference42TemplateCopies)->Unit(benchmark::kMicrosecond);

}  // namespace
