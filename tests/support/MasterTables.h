// Master-table components for tests: one on a fresh object, reading its file from a test
// content folder, loaded or not.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempContent.h"

namespace nk::test {

// A component of type C whose file (text, encrypted) sits at address; not loaded yet.
template <class C>
C& AddTable(Engine& engine, TempContent& content, const std::string& address, std::string_view text) {
  content.Add(address, text);
  content.Install(engine);
  C& table = engine.scenes().active().CreateObject(address).AddComponent<C>();
  table.tableReference = address;
  return table;
}

// The same, loaded: requested and stepped (at most 10 frames) until it is parsed.
template <class C>
C& LoadedTable(Engine& engine, TempContent& content, const std::string& address, std::string_view text) {
  C& table = AddTable<C>(engine, content, address, text);
  table.Get(nullptr);
  testing::StepUntil(engine, [&] { return table.Get() != nullptr || !table.IsLoading(); }, 10);
  return table;
}

}  // namespace nk::test
