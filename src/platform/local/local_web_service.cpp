/*
 * Runs an HTTP service that keeps profiles, best scores and cloud snapshots in an SQLite file. The
 * constructor binds a port and starts one thread, on which Serve passes each request to the
 * Archive and turns what it throws into an error status. The archive checks the credential, picks
 * the route and answers in JSON. Only that thread uses the archive, so it has no lock; KeptPlayer
 * opens the file for itself instead.
 */
#include "platform/local/local_web_service.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "engine/log.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/sqlite.h"

namespace platform {
namespace {

using Json = nlohmann::json;

constexpr const char* kLoopback = "127.0.0.1";
// In bytes: 1 << 20 is 1,048,576, or 1 MiB.
constexpr std::size_t kLargestRequest = 1 << 20;
// Each name is both a board that takes scores and a field that a user record must have, since
// KeepPlayer reads them all.
constexpr std::array kBoards{"normalLevel", "normalStar", "classicScore", "ball100Score",
                             "gravityScore"};
constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS players(
    device TEXT PRIMARY KEY, name TEXT, avatar INTEGER, frame INTEGER) WITHOUT ROWID;
  CREATE TABLE IF NOT EXISTS scores(
    board TEXT, device TEXT, score INTEGER, PRIMARY KEY(board, device)) WITHOUT ROWID;
  CREATE TABLE IF NOT EXISTS snapshots(player TEXT PRIMARY KEY, data TEXT) WITHOUT ROWID;)";

// The game shows its text to the player.
struct Refusal {
  int status;
  const char* text;
};

std::string TextIn(const Json& record, const char* field) {
  // A missing field and one of the wrong type both throw a Json::exception, which Serve answers
  // with status 400.
  return record.at(field).get<std::string>();
}

int NumberIn(const Json& record, const char* field) { return record.at(field).get<int>(); }

// What the service does, apart from HTTP. It throws a Refusal, or whatever a bad body makes it.
class Archive {
 public:
  Archive(WebHost secrets, std::filesystem::path file, std::string country)
      : _secrets(std::move(secrets)), _file(std::move(file)), _country(std::move(country)) {}

  Json Answer(const httplib::Request& request) {
    // Comes before the body is parsed, so a wrong credential gets 401 even with a malformed body.
    if (request.get_header_value("authorization") != _secrets.key) {
      throw Refusal{401, "error: wrong credential"};
    }
    // Compares the header with the signature worked out from the body's own fields. The routes
    // that need it call it before they read or write the database.
    const auto expectSignature = [&](const std::string& signature) {
      if (request.get_header_value("authorizationscore") == signature) return;
      throw Refusal{403, "error: wrong signature"};
    };
    const Json body = Json::parse(request.body);
    const std::string device = TextIn(body, "deviceId");
    const std::string route = request.method + " " + request.path;
    // Opened by the first request that gets this far, and so on the serving thread. If opening
    // throws, the optional stays empty and the next request tries again.
    if (!_database) _database.emplace(_file, kSchema);

    if (route == "POST /leaderboard") return Board(device, TextIn(body, "type"));
    if (route == "POST /user" || route == "PUT /user") {
      KeepPlayer(device, body);
    } else if (route == "PUT /score") {
      expectSignature(_secrets.SignScore(NumberIn(body, "score"), device, TextIn(body, "type")));
      KeepBest(device, TextIn(body, "type"), NumberIn(body, "score"));
    } else if (route == "POST /savecloud") {
      expectSignature(_secrets.SignCloud(device, TextIn(body, "id")));
      KeepSnapshot(TextIn(body, "id"), TextIn(body, "data"));
    } else if (route == "POST /saveclouddownload") {
      const std::string player = TextIn(body, "id");
      expectSignature(_secrets.SignCloud(device, player));
      return {{"deviceId", device}, {"id", player}, {"data", Snapshot(player)}};
    } else {
      throw Refusal{404, "error: unknown request"};
    }
    // Reached by the routes that only store something.
    return {{"success", 1}};
  }

 private:
  // An empty name leaves the old one.
  void KeepPlayer(const std::string& device, const Json& user) {
    // Here `name` is the stored value and `excluded.name` the one just sent. If "Ann" is stored
    // and "" is sent, "Ann" stays, while the avatar and the frame are replaced.
    _database
        ->Prepare(R"(INSERT INTO players VALUES(?, ?, ?, ?) ON CONFLICT DO UPDATE SET
                     name = iif(excluded.name = '', name, excluded.name),
                     avatar = excluded.avatar, frame = excluded.frame)")
        .Bind(device)
        .Bind(TextIn(user, "name"))
        .Bind(NumberIn(user, "avatar"))
        .Bind(NumberIn(user, "frame"))
        .Step();
    for (const char* board : kBoards) KeepBest(device, board, NumberIn(user, board));
  }

  void KeepBest(const std::string& device, const std::string& board, int score) {
    if (std::ranges::find(kBoards, board) == kBoards.end()) {
      throw Refusal{400, "error: unknown board"};
    }
    // Keeps the higher score: with 50 stored, 30 changes nothing and 70 replaces it.
    _database
        ->Prepare(R"(INSERT INTO scores VALUES(?, ?, ?)
                     ON CONFLICT DO UPDATE SET score = max(score, excluded.score))")
        .Bind(board)
        .Bind(device)
        .Bind(score)
        .Step();
  }

  Json Board(const std::string& device, const std::string& board) {
    constexpr std::size_t kRows = 100;
    // Equal scores share a rank and leave a gap after it: 90, 70, 70, 50 rank 1, 2, 2, 4. The left
    // join keeps scores whose device has no player record, with an empty name, and ordering by
    // device makes the order of ties stable.
    Statement rows = _database->Prepare(R"(
      SELECT device, ifnull(name, ''), avatar, frame, score, rank() OVER (ORDER BY score DESC)
      FROM scores LEFT JOIN players USING (device) WHERE board = ? ORDER BY score DESC, device)");
    rows.Bind(board);
    Json answer{{"success", 1}, {"list", Json::array()}, {"myrecord", 0}};
    std::int64_t players = 0;
    for (; rows.Step(); ++players) {
      if (rows.Text(0) == device) {
        answer["myrecord"] = rows.Integer(4);
        answer["myrank"] = rows.Integer(5);
      }
      // The list stops at 100 rows but the loop goes on, because the asking device may stand lower
      // and `players` must count the whole board.
      if (answer["list"].size() == kRows) continue;
      answer["list"].push_back({{"name", rows.Text(1)},
                                {"country", _country},
                                {"avatar", rows.Integer(2)},
                                {"frame", rows.Integer(3)},
                                {"score", rows.Integer(4)},
                                {"rank", rows.Integer(5)}});
    }
    // A device without a score ranks behind everyone: 4 on a board of three, 1 on an empty one.
    if (!answer.contains("myrank")) answer["myrank"] = players + 1;
    return answer;
  }

  void KeepSnapshot(const std::string& player, const std::string& data) {
    // One snapshot is kept for each player; a new one overwrites it.
    _database->Prepare("REPLACE INTO snapshots VALUES(?, ?)").Bind(player).Bind(data).Step();
  }

  std::string Snapshot(const std::string& player) {
    Statement row = _database->Prepare("SELECT data FROM snapshots WHERE player = ?");
    if (!row.Bind(player).Step()) throw Refusal{404, "Nothing has been uploaded to the cloud yet."};
    return row.Text(0);
  }

  WebHost _secrets;
  std::filesystem::path _file;
  std::string _country;
  std::optional<Database> _database;
};

// One game is the only client, so the listening thread serves each connection itself.
class NoWorkers final : public httplib::TaskQueue {
 public:
  // Returns only when the connection has been served, so two requests never run in the archive at
  // once.
  void enqueue(std::function<void()> serve) override { serve(); }
  void shutdown() override {}
};

void Serve(Archive& archive, const httplib::Request& request, httplib::Response& response) {
  const auto refuse = [&](int status, const std::string& text) {
    response.status = status;
    response.set_content(text, "text/plain");
  };
  try {
    response.set_content(archive.Answer(request).dump(), "application/json");
  } catch (const Refusal& refusal) {
    refuse(refusal.status, refusal.text);
  } catch (const Json::exception&) {
    // Needs a clause of its own, as Json::exception does not derive from std::runtime_error.
    refuse(400, "error: malformed request");
  } catch (const std::runtime_error& failure) {
    refuse(500, std::string("error: ") + failure.what());
  }
}

}  // namespace

struct LocalWebService::Server {
  // Used by `thread` alone.
  Archive archive;
  httplib::Server http;
  // Tells the destructor that listening is over, even if it never got going.
  std::atomic<bool> hasEnded = false;
  std::thread thread;
};

std::optional<LocalWebService::Player> LocalWebService::KeptPlayer(
    const std::filesystem::path& databaseFile, const std::string& device) {
  Database database = Database::ForReading(databaseFile);
  Statement row =
      database.Prepare("SELECT ifnull(name, ''), avatar, frame FROM players WHERE device = ?");
  if (!row.Bind(device).Step()) return std::nullopt;
  return Player{.name = row.Text(0),
                .avatar = static_cast<int>(row.Integer(1)),
                .frame = static_cast<int>(row.Integer(2))};
}

// The archive copies the host before the address is filled in, and uses the copy only for the
// credential and the signatures. This needs `_host` to be declared before `_server`.
LocalWebService::LocalWebService(std::filesystem::path databaseFile, std::string country)
    : _host{.key = WebHost::KeyFor("quindle:" + RandomToken(32)), .secretKey = RandomToken(20)},
      _server(new Server{Archive(_host, std::move(databaseFile), std::move(country))}) {
  Server& server = *_server;
  httplib::Server& http = server.http;
  // Bound by reference, since std::bind_front would otherwise copy the archive.
  const auto serve = std::bind_front(Serve, std::ref(server.archive));
  http.Post(".*", httplib::Server::Handler(serve)).Put(".*", httplib::Server::Handler(serve));
  // The HTTP server takes ownership of the queue and deletes it.
  http.new_task_queue = [] { return new NoWorkers; };
  // Connections are served one after another, so one request for each and short timeouts keep an
  // idle client from holding up the next.
  http.set_keep_alive_max_count(1).set_keep_alive_timeout(1).set_read_timeout(1);
  http.set_tcp_nodelay(true).set_payload_max_length(kLargestRequest);
  // The default options would let another process share the port, and a child inherit it.
  http.set_socket_options([](int socket) { fcntl(socket, F_SETFD, FD_CLOEXEC); });

  const int port = http.bind_to_any_port(kLoopback);
  // A failed bind gives a negative port, which becomes 0 to keep the address well formed.
  _host.url = fmt::format("http://{}:{}", kLoopback, std::max(port, 0));
  if (port <= 0) {
    engine::Log::Problem("the local web service found no port, so the online features are off");
    return;
  }
  server.thread = std::thread([&server] {
    server.http.listen_after_bind();
    server.hasEnded = true;
  });
}

LocalWebService::~LocalWebService() {
  // No thread was started if no port was found.
  if (!_server->thread.joinable()) return;
  // A stop that comes before the thread has begun to listen would be lost.
  while (!_server->http.is_running() && !_server->hasEnded) std::this_thread::yield();
  _server->http.stop();
  // The thread uses the server's members, so it must end before they are destroyed.
  _server->thread.join();
}

}  // namespace platform
