/*
 * Checks routines, timers, tweens, the calendar and the random numbers, with frames run by hand.
 * The fixture's object carries a probe that starts the routines and repeating calls, while tweens
 * move the object. Changing the time scale between frames shows which clock a wait follows.
 */
#include "engine/random.h"
#include "engine/tween.h"
#include "support/world_test.h"

namespace engine {
namespace {

class Timing : public WorldTest {
 protected:
  // Goes through a different kind of wait after each word, so the log tells which wait the routine
  // is standing in.
  Routine Steps() {
    log += "start ";
    co_await Seconds(0.05f);
    log += "game ";
    co_await RealSeconds(0.05f);
    log += "real ";
    co_await EndOfFrame();
    log += "end ";
    co_await Until([this] { return isOpen; });
    log += "open";
  }

  bool isOpen = false;
  Object& object = Object::Create("Object");
  Probe& owner = object.Add<Probe>();
};

TEST_F(Timing, RoutinesWaitOnTheRightClock) {
  const Job job = owner.StartRoutine(Steps());
  Frames(2);
  Time::SetScale(0);
  // Thirty frames pass without any game time, so the first wait does not end. The real-time wait
  // later on does end at scale zero.
  Frames(30);
  EXPECT_EQ(log, "start ");
  Time::SetScale(1);
  Frames(1);
  EXPECT_EQ(log, "start game ");
  Time::SetScale(0);
  Frames(3);
  EXPECT_EQ(log, "start game real end ");
  isOpen = true;
  Frames(1);
  EXPECT_EQ(log, "start game real end open");
  EXPECT_FALSE(job.IsRunning());
}

TEST_F(Timing, HidingEndsRoutinesButNotTimersOrTweens) {
  int ticks = 0;
  owner.StartRoutine(Steps());
  owner.InvokeRepeating("tick", 0.5f, 0.25f, [&] { ++ticks; });
  tween::LocalMoveX(object, 4, 1);
  object.SetActive(false);
  Wait(0.5);
  // Half the time covers three quarters of the way to 4, as the default easing slows down towards
  // the end; an even pace would give 2. The tween therefore ran on while the object was hidden.
  EXPECT_FLOAT_EQ(object.LocalPosition().x, 3);
  object.SetActive(true);
  Wait(0.5);
  EXPECT_EQ(log, "start ");
  // The timer is due at 0.5, 0.75 and 1 second. It keeps its schedule through the hiding, and
  // destroying the object ends it.
  EXPECT_EQ(ticks, 3);
  object.Destroy();
  Wait(1);
  EXPECT_EQ(ticks, 3);
}

TEST_F(Timing, OverlappingRelativeMovesLandExactly) {
  object.SetLocalPosition(Vec3(0, 5, 1));
  tween::LocalMoveZ(object, 0, 0.5f);
  for (int step = 0; step < 13; ++step) {
    tween::LocalMoveY(object, -1, 0.5f).SetRelative();
    tween::PunchPosition(object, {0.3f, 0.3f, 0}, 0.2f);
    // Eleven uneven frames add up to 0.198 seconds, so moves of half a second overlap, and a punch
    // of 0.2 is not quite over when the next begins. Thirteen steps of -1 from 5 must still give
    // exactly -8, with no trace of the punches in x.
    for (int frame = 0; frame < 11; ++frame) world.RunFrame(0.013 + 0.001 * frame);
  }
  Wait(1);
  EXPECT_EQ(object.LocalPosition(), Vec3(0, -8, 0));
}

TEST_F(Timing, SequencesLoopsSpeedsAndKills) {
  // Killed before any frame: neither the move inside it nor its completion call may take effect,
  // so x is still 0 at the end.
  tween::Sequence(object)
      .Append(tween::LocalMoveX(object, 10, 20).SetSpeedBased().SetId("nested"))
      .OnComplete([&] { log += "killed "; })
      .Kill();
  // With a speed, the third argument is units per second: 10 units at 20 take half a second. That
  // is ahead of the sequence below, which reaches its callback after 0.25 + 0.5 seconds.
  tween::LocalMoveY(object, 10, 20).SetSpeedBased().OnComplete([&] { log += "arrived "; });
  tween::Sequence(object)
      .AppendInterval(0.25f)
      .Append(tween::ScaleX(object, 3, 0.5f))
      .Join(tween::ScaleY(object, 2, 0.1f))
      .AppendCallback([&] { log += "scaled "; });
  float swing = 0;
  tween::Number(owner, 0, 1, 1, [&](float v) { swing = v; })
      .SetEase(Ease::Linear)
      .SetLoops(kForever, LoopType::Yoyo)
      .SetId("swing");
  tween::LocalMoveZ(object, 7, 100).OnComplete([&] { log += "completed"; });

  Wait(1.25);
  EXPECT_EQ(log, "arrived scaled ");
  EXPECT_EQ(object.LocalScale(), Vec3(3, 2, 1));
  // After 1.25 seconds the value has risen to 1 and come back by a quarter.
  EXPECT_NEAR(swing, 0.75f, 1e-4);
  // An endless loop has no end to be completed to, so it stops where it is. Completing the
  // unfinished z move, by contrast, puts it on 7 and runs its call.
  tween::KillId("swing", true);
  tween::KillAll(true);
  Wait(0.1);
  EXPECT_NEAR(swing, 0.75f, 1e-4);
  EXPECT_EQ(object.LocalPosition(), Vec3(0, 10, 7));
  EXPECT_EQ(log, "arrived scaled completed");
}

TEST_F(Timing, ALongFrameIsClampedButTheWallClockIsNot) {
  world.RunFrame(3600);
  // An hour in one frame counts as a tenth of a second of game time, while the wall clock moves on
  // by the full hour.
  EXPECT_DOUBLE_EQ(Time::Now(), 0.1);
  EXPECT_EQ(DateTime::Now().ToString(), "2026-03-01T13:00:00");
}

TEST(Calendar, CountsTicksFromTheYearOne) {
  // A tick is 100 nanoseconds, ten million to the second, and the first moment of year 1 is zero.
  EXPECT_EQ(DateTime::Parse("0001-01-01T00:00:01")->ticks, 10'000'000);
  EXPECT_EQ(DateTime::Parse("1970-01-01T00:00:00")->ticks, 621'355'968'000'000'000);
  EXPECT_EQ(DateTime::Parse("2028-12-31T23:59:59")->DayOfYear(), 366);
  // Empty text, a day that does not exist, a space in place of the T and an hour of 24 give no
  // date at all.
  for (const char* text :
       {"", "2026-02-30T00:00:00", "2026-03-01 12:00:00", "2026-03-01T24:00:00"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

// Generated levels depend on these numbers being the same everywhere.
TEST(RandomNumbers, ArePinnedAndStayInRange) {
  EXPECT_EQ(RandomStream(0).Next(), 0xE220A8397B1DCDAF);
  RandomStream random(5);
  std::array<int, 3> seen{};
  // The upper bound is exclusive: draws of -1, 0 and 1 become indices 0 to 2, and at() throws on
  // any other.
  for (int i = 0; i < 3000; ++i) ++seen.at(random.Int(-1, 2) + 1);
  for (const int count : seen) EXPECT_NEAR(count, 1000, 100);
}

}  // namespace
}  // namespace engine
