/*
 * Checks when an object's calls come and what is left of it after it is hidden, destroyed,
 * recycled or reloaded. Probes report the calls, the tests change the object tree, and the log,
 * the handles or the count of live objects show the outcome. The last test crosses eight kinds of
 * callback with four deeds that remove the object while its callback is still running.
 */
#include "engine/physics/collider.h"
#include "engine/template.h"
#include "engine/tween.h"
#include "support/world_test.h"

namespace engine {
namespace {

class Lifecycle : public WorldTest {
 protected:
  // Its calls are logged as the object's name and one letter.
  Probe& Logged(Object& object) {
    auto& probe = object.Add<Probe>();
    const auto note = [&](char call) {
      // The returned action keeps its own copy of the finished text, because it runs long after
      // this helper and its local names are gone.
      return [this, entry = object.Name() + call + ' '] { log += entry; };
    };
    probe.created = note('c');
    probe.shown = note('s');
    probe.firstFrame = note('f');
    probe.hidden = note('h');
    probe.destroyed = note('d');
    return probe;
  }
  std::string TakeLog() { return std::exchange(log, {}); }
};

TEST_F(Lifecycle, CallsComeInTheirOrder) {
  Handle<Object> a, late;
  world.LoadScene([&] {
    a = Logged(Object::Create("A")).object();
    Logged(a->AddChild("B")).object().SetLoadOrder(-1);
    late = Logged(a->AddChild("L")).object();
    late->SetActive(false);
  });
  // B comes before A through its lower load order, and both are created before either is shown. L
  // is hidden, so even its created call waits until it is first activated.
  EXPECT_EQ(TakeLog(), "Bc Ac Bs As ");
  Frames(2);
  EXPECT_EQ(TakeLog(), "Bf Af ");
  late->SetActive(true);
  EXPECT_EQ(TakeLog(), "Lc Ls ");
  a->SetActive(false);
  Frames(1);
  a->SetActive(true);
  Frames(1);
  // Hiding and showing follow the tree, not the load order. L was hidden again before it had a
  // frame, so its first-frame call comes now, while A and B do not get theirs twice.
  EXPECT_EQ(TakeLog(), "Ah Bh Lh As Bs Ls Lf ");
  a->Destroy();
  // The whole tree is hidden before any part of it is destroyed.
  EXPECT_EQ(TakeLog(), "Ah Bh Lh Ad Bd Ld ");
  EXPECT_FALSE(late);
  EXPECT_THROW(late->Name(), std::logic_error);
}

TEST_F(Lifecycle, AReloadKeepsOnlySurvivorsAndLeaksNothing) {
  Handle<Object> first, survivor;
  world.LoadScene([&] {
    Object& object = Object::Create("Scene object");
    Template("Part", [](Object& part) { part.Add<Probe>(); }).Spawn(&object);
    // The scene function runs again on each reload. No frame has run the first time, so the handle
    // stays on the original object and is not moved to a later copy.
    if (Time::FrameCount() == 0) first = object;
  });
  survivor = Object::Create("Survivor");
  survivor->KeepAcrossReloads();
  Frames(1);
  // Counted after a frame, as it is after each reload, so both counts are taken in the same state.
  const std::size_t before = LiveTrackableCount();
  for (int i = 0; i < 5; ++i) {
    world.ReloadScene();
    Frames(1);
  }
  EXPECT_FALSE(first);
  EXPECT_TRUE(survivor);
  EXPECT_EQ(LiveTrackableCount(), before);
}

TEST_F(Lifecycle, ThePoolReusesWhatWasRecycled) {
  const Template dot("Dot", [](Object& object) { object.SetLocalScale(2); });
  Object& first = dot.Spawn(nullptr, Vec3(1, 2, 0));
  // Still running when the object is recycled. If it went on, the scale after the next spawn would
  // move away from the template's 2.
  tween::Scale(first, 9, 1);
  Frames(5);
  Template::Recycle(first);
  // Recycling twice must not store the object twice, or both spawns below would return the same
  // one.
  Template::Recycle(first);
  EXPECT_FALSE(first.ActiveInHierarchy());
  EXPECT_EQ(&dot.Spawn(nullptr), &first);
  EXPECT_NE(&dot.Spawn(nullptr), &first);
  Frames(5);
  EXPECT_EQ(first.LocalScale(), Vec3(2));

  const Handle<Object> plain = dot.Instantiate(nullptr);
  // An instantiated object does not belong to the pool, so recycling destroys it.
  Template::Recycle(*plain);
  EXPECT_FALSE(plain);
}

Routine After(float seconds, Action action, int& survived) {
  // Too long for a string to hold in place, so the suspended routine owns heap memory that must be
  // released when it is ended early. The counter moves only if the routine is resumed after the
  // deed.
  const std::string heap(100, 'x');
  co_await Seconds(seconds);
  action();
  co_await NextFrame();
  survived += heap.size() == 100;
}

// Every way of being called back, against every way of pulling the ground from under it.
TEST_F(Lifecycle, AnyCallbackMayHideDestroyOrReload) {
  int survived = 0;
  using Hook = std::function<void(Probe&, Action)>;
  const auto moveAtWall = [](Probe& probe, Body& body) {
    // The wall's near face is at 1.5 and the ball's radius is 0.2, so at speed 20 contact comes
    // after 1.3 units, about 0.065 seconds, well within the wait.
    probe.object().Parent()->AddChild("Wall", At(2, 0, 0, 0)).Add<Collider>().SetBox({1, 9});
    body.velocity = {20, 0};
  };
  const std::pair<const char*, Hook> hooks[] = {
      {"update", [](Probe& p, Action act) { p.updated = act; }},
      {"first frame", [](Probe& p, Action act) { p.firstFrame = act; }},
      {"routine", [&](Probe& p, Action act) { p.StartRoutine(After(0.1f, act, survived)); }},
      {"timer", [](Probe& p, Action act) { p.InvokeRepeating("t", 0.1f, 0.1f, act); }},
      {"tween update", [](Probe& p, Action act) { tween::MoveX(p.object(), 1, 1).OnUpdate(act); }},
      {"sequence",
       [](Probe& p, Action act) {
         tween::Sequence(p).AppendCallback(act).Append(tween::Scale(p.object(), 2, 0.1f));
       }},
      {"swept contact",
       [&](Probe& p, Action act) {
         p.collided = [act](const Collision&) { act(); };
         moveAtWall(p, p.object().Add<SweptBody>());
       }},
      {"solver contact",
       [&](Probe& p, Action act) {
         p.collided = [act](const Collision&) { act(); };
         moveAtWall(p, p.object().Add<RigidBody>());
       }},
  };
  const std::function<void(Object&)> deeds[] = {
      [](Object& root) { root.SetActive(false); }, [](Object& root) { root.Destroy(); },
      [](Object& root) { root.DestroyChildren(); }, [this](Object&) { world.ReloadScene(); }};

  world.LoadScene([] {});
  for (const auto& [name, hook] : hooks) {
    for (const auto& deed : deeds) {
      const Handle<Object> root = Object::Create("Root");
      Object& ball = root->AddChild("Ball");
      ball.Add<Collider>().SetCircle(0.2f).SetEnabled(false);
      auto& probe = ball.Add<Probe>();
      int calls = 0, hides = 0;
      // Going away makes more trouble of its own.
      probe.hidden = [&] {
        // Runs in the middle of the deed: it adds a child to an object that is going away and
        // completes the running tweens, which may call back once more.
        ++hides;
        ball.AddChild("Late").Add<Probe>();
        tween::KillAll(true);
      };
      hook(probe, [&] {
        // The deed is done on the first call alone, so a repeating callback, or one completed from
        // the hidden call, does not start it again.
        if (++calls == 1) deed(*root);
      });
      ball.Require<Collider>().SetEnabled(true);
      Wait(0.5);
      EXPECT_GE(calls, 1) << name;
      EXPECT_EQ(hides, 1) << name;
      // The handle is empty when the deed destroyed the root, so this clears up after the milder
      // deeds.
      if (root) root->Destroy();
    }
  }
  EXPECT_EQ(survived, 0);
}

}  // namespace
}  // namespace engine
