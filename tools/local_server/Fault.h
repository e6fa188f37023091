// A misbehaviour a test orders for an endpoint: a chosen result code, a reply that is not
// JSON or has no body, a slow or a missing answer, a connection dropped in the middle of the
// reply, a body that never ends, or the usual answer trickled out byte by byte.
#pragma once

#include <cstdint>
#include <string>

namespace nk::localserver {

enum class FaultKind {
  // An error reply {"code": code} with the code's usual error status, or `status`.
  ResultCode,
  // `body` (a small HTML page when empty) with `status` (200 when 0).
  NonJson,
  // No body at all, with `status` (200 when 0).
  Empty,
  // Waits `seconds` (at most a minute), then answers as usual.
  Slow,
  // Answers nothing until released (or the server stops; at most two minutes), then as usual.
  Hang,
  // Sends the reply's head and part of its body, then closes the connection.
  Drop,
  // Status 200 and a body without a length that never ends: the start of a JSON object,
  // then one string for ever, until the client goes or the server stops.
  Endless,
  // The usual answer (of a range too), one byte every `seconds` (a quarter of a second
  // when 0), until it is sent, the client goes or the server stops.
  Trickle,
};

enum class FaultRepeat { Once, Always };

struct Fault {
  FaultKind kind = FaultKind::ResultCode;
  std::int64_t code = 0;
  int status = 0;
  std::string body;
  double seconds = 0;

  static Fault Code(std::int64_t code, int status = 0) { return {FaultKind::ResultCode, code, status, {}, 0}; }
  static Fault NonJson(std::string body = {}, int status = 0) { return {FaultKind::NonJson, 0, status, std::move(body), 0}; }
  static Fault Empty(int status = 0) { return {FaultKind::Empty, 0, status, {}, 0}; }
  static Fault Slow(double seconds) { return {FaultKind::Slow, 0, 0, {}, seconds}; }
  static Fault Hang() { return {FaultKind::Hang, 0, 0, {}, 0}; }
  static Fault Drop() { return {FaultKind::Drop, 0, 0, {}, 0}; }
  static Fault Endless() { return {FaultKind::Endless, 0, 0, {}, 0}; }
  static Fault Trickle(double secondsPerByte = 0) { return {FaultKind::Trickle, 0, 0, {}, secondsPerByte}; }
};

}  // namespace nk::localserver
