/*
 * Turns the records exchanged with the web services into JSON text and back. Each ToJson builds an
 * ordered object, so the keys are written in the order listed. Each FromJson gives Parse a
 * function that fills a fresh record through ReadField and the Read overloads. A value of the
 * wrong type throws WrongShape, which Parse catches and turns into an empty optional, so a caller
 * gets a complete reading or nothing.
 */
#include "online/web_records.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/world.h"
#include "platform/device.h"

namespace quindle {
namespace {

using Outgoing = nlohmann::ordered_json;
// The unordered kind reads an object of any size quickly, and any depth without recursion.
using Incoming = nlohmann::json;

// Writes one line without spaces and leaves letters beyond ASCII as UTF-8. Bytes that are not
// valid UTF-8 are replaced, where the default handler would throw.
std::string Compact(const Outgoing& record) {
  return record.dump(-1, ' ', false, Outgoing::error_handler_t::replace);
}

struct WrongShape {};

void Expect(bool holds) {
  if (!holds) throw WrongShape();
}

void Read(const Incoming& json, std::string& text) {
  Expect(json.is_string());
  text = json.get<std::string>();
}

// Whole numbers count however they are written: 5 and 5.0 are read as 5, while 5.5 and 3000000000
// are refused. The range check must precede the cast, which is undefined for a double outside int.
void Read(const Incoming& json, int& number) {
  using Limits = std::numeric_limits<int>;
  Expect(json.is_number());
  const auto value = json.get<double>();
  Expect(value >= Limits::min() && value <= Limits::max() && value == std::trunc(value));
  number = static_cast<int>(value);
}

// Declared ahead of the optional overload, whose call for a board's list must find it; the
// definition needs ReadField and so comes later.
void Read(const Incoming& json, std::vector<RankItem>& rows);

template <class T>
void Read(const Incoming& json, std::optional<T>& value) {
  // ReadField stops at a null before coming here, so an empty optional means missing or null,
  // while an empty array gives a present, empty list.
  Read(json, value.emplace());
}

template <class T>
void Read(const Incoming& json, std::vector<std::pair<std::string, T>>& entries) {
  Expect(json.is_object());
  // Incoming sorts its keys, so entries come back in key order, not in the order sent: "b", "a"
  // returns as "a", "b".
  for (const auto& [key, value] : json.items()) Read(value, entries.emplace_back(key, T()).second);
}

// Answers whether the record has the field.
template <class T>
bool ReadField(const Incoming& record, const char* name, T& value) {
  // A text that could not be parsed arrives as a discarded value, which is no object, and so is
  // refused here too.
  Expect(record.is_object());
  const auto found = record.find(name);
  if (found == record.end() || found->is_null()) return false;
  Read(*found, value);
  return true;
}

// One field of the wrong type in one row refuses the whole board; a missing field only keeps its
// default.
void Read(const Incoming& json, std::vector<RankItem>& rows) {
  Expect(json.is_array());
  for (const Incoming& entry : json) {
    RankItem& row = rows.emplace_back();
    ReadField(entry, "name", row.name);
    ReadField(entry, "country", row.country);
    ReadField(entry, "avatar", row.avatar);
    ReadField(entry, "frame", row.frame);
    ReadField(entry, "score", row.score);
    ReadField(entry, "rank", row.rank);
  }
}

template <class Record>
std::optional<Record> Parse(std::string_view text, void (*fill)(const Incoming&, Record&)) {
  try {
    Record record;
    // The last argument makes parse return a discarded value instead of throwing, so malformed
    // text and a wrong shape leave by the same path.
    fill(Incoming::parse(text, nullptr, false), record);
    return record;
  } catch (const WrongShape&) {
    return std::nullopt;
  }
}

template <class T>
Outgoing ObjectOf(const std::vector<std::pair<std::string, T>>& entries) {
  // Starting from an object makes an empty list "{}" rather than null. A repeated key keeps its
  // first place and takes the last value.
  Outgoing object = Outgoing::object();
  for (const auto& [key, value] : entries) object[key] = value;
  return object;
}

}  // namespace

std::string ThisDeviceId() { return engine::Service<platform::Device>().UniqueId(); }

std::string ProfileUser::ToJson() const {
  return Compact({{"deviceId", deviceId},
                  {"name", name},
                  {"avatar", avatar},
                  {"frame", frame},
                  {"normalLevel", normalLevel},
                  {"normalStar", normalStar},
                  {"classicScore", classicScore},
                  {"ball100Score", ball100Score},
                  {"gravityScore", gravityScore}});
}

// A text without "deviceId" leaves this device's own id, which the record starts with.
std::optional<ProfileUser> ProfileUser::FromJson(std::string_view text) {
  return Parse<ProfileUser>(text, [](const Incoming& json, ProfileUser& user) {
    ReadField(json, "deviceId", user.deviceId);
    ReadField(json, "name", user.name);
    ReadField(json, "avatar", user.avatar);
    ReadField(json, "frame", user.frame);
  });
}

std::string UserScore::ToJson() const {
  return Compact({{"deviceId", deviceId}, {"type", type}, {"score", score}});
}

std::string SendRank::ToJson() const { return Compact({{"deviceId", deviceId}, {"type", type}}); }

// Any JSON object without wrongly typed fields passes, even one with none of these names, so a
// caller must also look at `list`.
std::optional<RankList> RankList::FromJson(std::string_view text) {
  return Parse<RankList>(text, [](const Incoming& json, RankList& board) {
    ReadField(json, "list", board.list);
    ReadField(json, "myrank", board.myrank);
    ReadField(json, "myrecord", board.myrecord);
  });
}

std::string SaveCloudClass::ToJson() const {
  return Compact(
      {{"id", id}, {"listString", ObjectOf(listString)}, {"listInt", ObjectOf(listInt)}});
}

std::optional<SaveCloudClass> SaveCloudClass::FromJson(std::string_view text) {
  return Parse<SaveCloudClass>(text, [](const Incoming& json, SaveCloudClass& snapshot) {
    ReadField(json, "id", snapshot.id);
    const bool hasStrings = ReadField(json, "listString", snapshot.listString);
    const bool hasInts = ReadField(json, "listInt", snapshot.listInt);
    // One of the two lists must be there, even if empty. Otherwise an unrelated object, such as an
    // error message, would pass for an empty snapshot.
    Expect(hasStrings || hasInts);
  });
}

std::string SendSaveCloud::ToJson() const {
  // The snapshot goes out as a quoted string, not as a nested object, so its reader has to parse a
  // second time. Without one, "data" is null.
  return Compact(
      {{"deviceId", deviceId}, {"id", id}, {"data", data ? Outgoing(*data) : Outgoing()}});
}

std::optional<SendSaveCloud> SendSaveCloud::FromJson(std::string_view text) {
  return Parse<SendSaveCloud>(text, [](const Incoming& json, SendSaveCloud& envelope) {
    ReadField(json, "deviceId", envelope.deviceId);
    ReadField(json, "id", envelope.id);
    ReadField(json, "data", envelope.data);
  });
}

}  // namespace quindle
