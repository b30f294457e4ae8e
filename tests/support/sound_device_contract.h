#pragma once
// The buffer rules every sound device keeps (platform/sound_buffer_rules.h),
// tested once and run against each device, so that what passes on a
// simulated device holds on the system one it stands for. A test folder
// instantiates the suite with one traits struct per device, which makes the
// device and what it runs on, says whether it can run here, and lets time
// pass for it:
//
//   struct SimInput {
//     static void NeedDevice() {}              // may GTEST_SKIP
//     void Pass(int ms) { clock.RunFor(ms); }  // the device's time moves on
//     SimScheduler clock;
//     SimSoundInput device{source, &clock};    // a SoundInput or SoundOutput
//   };
//   using Devices = ::testing::Types<SimInput, SimOutput>;
//   INSTANTIATE_TYPED_TEST_SUITE_P(Sim, SoundDeviceContract, Devices);
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/pcm_format.h"
#include "platform/sound_input.h"
#include "platform/sound_output.h"
#include "support/sound_event_log.h"

namespace quillon::platform {

// A failed comparison names the result as the program prints it.
inline void PrintTo(SoundResult result, std::ostream* out) { *out << SoundResultName(result); }

}  // namespace quillon::platform

namespace quillon::testing {

inline constexpr platform::PcmFormat kContractFormat = platform::MakePcmFormat(1, 8000, 16);

// A device's traits with the calls in which input and output differ: Queue
// is Add or Write, Run starts recording (an output plays from Write on).
template <typename Traits>
class SoundDeviceRig {
 public:
  using Device = decltype(Traits::device);
  static constexpr bool kInput = std::is_base_of_v<platform::SoundInput, Device>;

  Device& device() { return traits_.device; }
  void Pass(int ms) { traits_.Pass(ms); }
  platform::SoundResult Open() { return traits_.device.Open(kContractFormat, log_); }
  platform::SoundResult Queue(platform::SoundBuffer& buffer) {
    if constexpr (kInput) {
      return traits_.device.Add(buffer);
    } else {
      return traits_.device.Write(buffer);
    }
  }
  platform::SoundResult Run() {
    if constexpr (kInput) {
      return traits_.device.Start();
    } else {
      return platform::SoundResult::NoError;
    }
  }
  std::vector<Returned> HandedBack() const { return log_.All(); }

 private:
  std::conditional_t<kInput, InputLog, OutputLog> log_;
  Traits traits_;  // after the log: the device goes first
};

template <typename Traits>
class SoundDeviceContract : public ::testing::Test {
 protected:
  static constexpr std::uint32_t kQueued = platform::kBufferPrepared | platform::kBufferInQueue;

  SoundDeviceContract() {
    for (std::size_t i = 0; i < buffers.size(); ++i) {
      blocks[i].resize(kContractFormat.avgBytesPerSec);  // a second: none finishes in a test
      buffers[i].data = blocks[i].data();
      buffers[i].length = static_cast<std::uint32_t>(blocks[i].size());
    }
  }
  void SetUp() override { Traits::NeedDevice(); }
  // Whatever a failed test left queued comes back before the blocks go.
  void TearDown() override {
    rig.device().Reset();
    rig.device().Close();
  }

  void OpenAndQueueAll() {
    ASSERT_EQ(rig.Open(), platform::SoundResult::NoError);
    for (platform::SoundBuffer& b : buffers) {
      ASSERT_EQ(rig.device().Prepare(b), platform::SoundResult::NoError);
      ASSERT_EQ(rig.Queue(b), platform::SoundResult::NoError);
    }
    ASSERT_EQ(rig.Run(), platform::SoundResult::NoError);
    rig.Pass(50);
  }

  std::array<std::vector<std::uint8_t>, 3> blocks;
  std::array<platform::SoundBuffer, 3> buffers{};
  SoundDeviceRig<Traits> rig;  // after the buffers: the device goes first
};

TYPED_TEST_SUITE_P(SoundDeviceContract);

// A call a test makes on the device, by name; Reset and Close ignore the
// buffer.
template <typename Rig>
struct DeviceCall {
  std::string_view name;
  std::function<platform::SoundResult(Rig&, platform::SoundBuffer&)> call;
};

// The calls named, in the order named.
template <typename Rig>
std::vector<DeviceCall<Rig>> DeviceCalls(std::initializer_list<std::string_view> names) {
  using platform::SoundBuffer;
  const std::vector<DeviceCall<Rig>> all = {
      {"Prepare", [](Rig& r, SoundBuffer& b) { return r.device().Prepare(b); }},
      {"Unprepare", [](Rig& r, SoundBuffer& b) { return r.device().Unprepare(b); }},
      {"Queue", [](Rig& r, SoundBuffer& b) { return r.Queue(b); }},
      {"Reset", [](Rig& r, SoundBuffer&) { return r.device().Reset(); }},
      {"Close", [](Rig& r, SoundBuffer&) { return r.device().Close(); }}};
  std::vector<DeviceCall<Rig>> named;
  for (std::string_view name : names) {
    for (const DeviceCall<Rig>& c : all) {
      if (c.name == name) named.push_back(c);
    }
  }
  return named;
}

TYPED_TEST_P(SoundDeviceContract, EveryCallButOpenNeedsTheDeviceOpen) {
  using platform::SoundResult;
  platform::SoundBuffer& b = this->buffers[0];
  for (const bool opened : {false, true}) {
    if (opened) {  // then closed again
      ASSERT_EQ(this->rig.Open(), SoundResult::NoError);
      ASSERT_EQ(this->rig.device().Close(), SoundResult::NoError);
    }
    b.flags = platform::kBufferPrepared;
    for (const auto& c :
         DeviceCalls<decltype(this->rig)>({"Prepare", "Unprepare", "Queue", "Reset", "Close"})) {
      const char* when = opened ? " after Close" : " before Open";
      EXPECT_EQ(c.call(this->rig, b), SoundResult::InvalidHandle) << c.name << when;
      EXPECT_EQ(b.flags, platform::kBufferPrepared) << c.name << when;
    }
  }
  EXPECT_TRUE(this->rig.HandedBack().empty());
}

TYPED_TEST_P(SoundDeviceContract, ASecondOpenIsRefusedAndTheFirstStaysOpen) {
  using platform::SoundResult;
  ASSERT_EQ(this->rig.Open(), SoundResult::NoError);
  EXPECT_EQ(this->rig.Open(), SoundResult::Allocated);
  EXPECT_EQ(this->rig.device().Prepare(this->buffers[0]), SoundResult::NoError);
  EXPECT_EQ(this->rig.device().Close(), SoundResult::NoError);
  EXPECT_EQ(this->rig.Open(), SoundResult::NoError);  // free again once closed
  EXPECT_EQ(this->rig.device().Close(), SoundResult::NoError);
}

TYPED_TEST_P(SoundDeviceContract, OnlyAPreparedBufferWithDataIsQueued) {
  using platform::SoundResult;
  ASSERT_EQ(this->rig.Open(), SoundResult::NoError);
  struct Case {
    const char* name;
    std::uint32_t flags;
    bool data;
    SoundResult result;
  };
  platform::SoundBuffer& b = this->buffers[0];
  for (const Case& c :
       {Case{"unprepared", 0, true, SoundResult::Unprepared},
        Case{"without data", platform::kBufferPrepared, false, SoundResult::InvalidParam}}) {
    b.flags = c.flags;
    b.data = c.data ? this->blocks[0].data() : nullptr;
    EXPECT_EQ(this->rig.Queue(b), c.result) << c.name;
    EXPECT_EQ(b.flags, c.flags) << c.name;
  }
  b.data = this->blocks[0].data();
  b.flags = 0;
  EXPECT_EQ(this->rig.device().Reset(), SoundResult::NoError);
  EXPECT_TRUE(this->rig.HandedBack().empty());

  ASSERT_EQ(this->rig.device().Prepare(b), SoundResult::NoError);
  EXPECT_EQ(b.flags, platform::kBufferPrepared);
  ASSERT_EQ(this->rig.device().Unprepare(b), SoundResult::NoError);
  EXPECT_EQ(b.flags, 0u);
  EXPECT_EQ(this->rig.device().Close(), SoundResult::NoError);
}

// Queued again, unprepared or closed under it, a queued buffer stays as it
// is and comes back once.
TYPED_TEST_P(SoundDeviceContract, AQueuedBufferStaysQueuedUntilHandedBack) {
  using platform::SoundResult;
  platform::SoundBuffer& b = this->buffers[0];
  ASSERT_EQ(this->rig.Open(), SoundResult::NoError);
  ASSERT_EQ(this->rig.device().Prepare(b), SoundResult::NoError);
  ASSERT_EQ(this->rig.Queue(b), SoundResult::NoError);
  EXPECT_EQ(b.flags, this->kQueued);
  ASSERT_EQ(this->rig.Run(), SoundResult::NoError);
  this->rig.Pass(50);

  for (const auto& c : DeviceCalls<decltype(this->rig)>({"Queue", "Unprepare", "Close"})) {
    EXPECT_EQ(c.call(this->rig, b), SoundResult::StillPlaying) << c.name;
    EXPECT_EQ(b.flags & (this->kQueued | platform::kBufferDone), this->kQueued) << c.name;
  }

  ASSERT_EQ(this->rig.device().Reset(), SoundResult::NoError);
  const std::vector<Returned> back = this->rig.HandedBack();
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].buffer, &b);
  EXPECT_EQ(this->rig.device().Unprepare(b), SoundResult::NoError);
  EXPECT_EQ(this->rig.device().Close(), SoundResult::NoError);
}

TYPED_TEST_P(SoundDeviceContract, ResetHandsBackEveryQueuedBufferInOrderAsDone) {
  using platform::SoundResult;
  this->OpenAndQueueAll();
  ASSERT_EQ(this->rig.device().Reset(), SoundResult::NoError);

  const std::vector<Returned> back = this->rig.HandedBack();
  ASSERT_EQ(back.size(), this->buffers.size());
  for (std::size_t i = 0; i < back.size(); ++i) {
    EXPECT_EQ(back[i].buffer, &this->buffers[i]) << i;
    EXPECT_EQ(back[i].flags & (this->kQueued | platform::kBufferDone),
              platform::kBufferPrepared | platform::kBufferDone)
        << i;
  }
  // A buffer handed back may go straight back in, as the capture engine's do.
  platform::SoundBuffer& again = this->buffers[1];
  ASSERT_EQ(this->rig.Queue(again), SoundResult::NoError);
  EXPECT_EQ(again.flags & (this->kQueued | platform::kBufferDone), this->kQueued);
  ASSERT_EQ(this->rig.device().Reset(), SoundResult::NoError);
  ASSERT_EQ(this->rig.HandedBack().size(), back.size() + 1);
  EXPECT_EQ(this->rig.HandedBack().back().buffer, &again);

  for (platform::SoundBuffer& b : this->buffers) {
    EXPECT_EQ(this->rig.device().Unprepare(b), SoundResult::NoError);
  }
  EXPECT_EQ(this->rig.device().Close(), SoundResult::NoError);
}

REGISTER_TYPED_TEST_SUITE_P(SoundDeviceContract, EveryCallButOpenNeedsTheDeviceOpen,
                            ASecondOpenIsRefusedAndTheFirstStaysOpen,
                            OnlyAPreparedBufferWithDataIsQueued,
                            AQueuedBufferStaysQueuedUntilHandedBack,
                            ResetHandsBackEveryQueuedBufferInOrderAsDone);

}  // namespace quillon::testing
