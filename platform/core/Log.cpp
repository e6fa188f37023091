/*
 * Filters log lines by a minimum level and passes the rest to one process-wide sink. The sink, its
 * mutex and the level are function-local statics built on first use, so other static objects can
 * log from their constructors. Writing and replacing the sink share that mutex, so a sink is not
 * swapped while it runs.
 */
#include "platform/core/Log.h"

#include <atomic>
#include <cstdio>

namespace nk {
namespace {

std::mutex& SinkMutex() {
  static std::mutex mutex;
  return mutex;
}

void DefaultSink(LogLevel level, std::string_view message) {
  // The explicit lengths are needed because a string_view need not end in a null character.
  std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()), LogLevelName(level).data(),
               static_cast<int>(message.size()), message.data());
}

Log::Sink& CurrentSink() {
  static Log::Sink sink = DefaultSink;
  return sink;
}

std::atomic<LogLevel>& MinimumLevel() {
  static std::atomic<LogLevel> level{LogLevel::Debug};
  return level;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
  if (level < MinimumLevel().load()) return;
  std::lock_guard lock(SinkMutex());
  // The sink runs with the mutex held, so it must not log or call SetSink itself: the mutex is not
  // recursive.
  CurrentSink()(level, message);
}

Log::Sink Log::SetSink(Sink sink) {
  std::lock_guard lock(SinkMutex());
  Sink previous = std::move(CurrentSink());
  // The slot was just moved from and Write calls it without an empty test, so it is refilled in
  // either case.
  CurrentSink() = sink ? std::move(sink) : Sink(DefaultSink);
  return previous;
}

void Log::SetMinimumLevel(LogLevel level) { MinimumLevel() = level; }

LogCapture::LogCapture() {
  previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, std::string(text)});
  });
}

// Nested captures must end in reverse order of creation, since each puts back the sink it found.
LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

std::vector<LogCapture::Line> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::string LogCapture::Text() const {
  std::lock_guard lock(mutex_);
  std::string text;
  for (const auto& line : lines_) {
    text += fmt::format("[{}] {}\n", LogLevelName(line.level), line.text);
  }
  return text;
}

bool LogCapture::Contains(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  for (const auto& line : lines_) {
    if (line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace nk
