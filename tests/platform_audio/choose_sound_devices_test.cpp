/*
 * Tests how ChooseSoundDevices picks a device set by name. An explicit choice wins; without one
 * the QUILLON_AUDIO environment variable decides; with neither, the system devices are used when
 * they report devices, and loopback otherwise. Unknown names give no devices. AudioEnvironment
 * sets or clears the variable for one scope and restores the earlier value when it is destroyed.
 */
#include "platform/audio/choose_sound_devices.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/audio/system_sound_devices.h"

namespace quillon::platform::audio {
namespace {

// Sets QUILLON_AUDIO for one test and puts back what was there.
class AudioEnvironment {
 public:
  explicit AudioEnvironment(const char* value) {
    // The old value is saved before any change. If there was none, the variable is unset on
    // restore.
    if (const char* old = getenv("QUILLON_AUDIO")) saved_ = old;
    if (value != nullptr) {
      setenv("QUILLON_AUDIO", value, 1);
    } else {
      unsetenv("QUILLON_AUDIO");
    }
  }
  ~AudioEnvironment() {
    if (saved_) {
      setenv("QUILLON_AUDIO", saved_->c_str(), 1);
    } else {
      unsetenv("QUILLON_AUDIO");
    }
  }

 private:
  std::optional<std::string> saved_;
};

std::string NameOf(std::string_view choice) {
  const auto devices = ChooseSoundDevices(choice);
  // A null result reads as "none".
  return devices ? devices->Name() : "none";
}

TEST(ChooseSoundDevices, AChoiceWinsOverTheEnvironmentAndUnknownChoicesGetNothing) {
  const AudioEnvironment environment("system");
  EXPECT_EQ(NameOf("loopback"), "loopback");
  // rfind at position 0 checks that the name starts with "system (".
  EXPECT_EQ(NameOf("system").rfind("system (", 0), 0u) << NameOf("system");
  EXPECT_EQ(NameOf("speakers"), "none");
}

TEST(ChooseSoundDevices, WithoutAChoiceTheEnvironmentDecides) {
  {
    const AudioEnvironment environment("loopback");
    // An empty choice leaves the decision to the environment.
    EXPECT_EQ(NameOf({}), "loopback");
  }
  {
    const AudioEnvironment environment("nonsense");
    EXPECT_EQ(NameOf({}), "none");
  }
}

TEST(ChooseSoundDevices, WithNothingSaidTheSystemIsUsedWhenItHasDevices) {
  const AudioEnvironment environment(nullptr);
  const std::string expected =
      SystemSoundDevices().HasDevices() ? SystemSoundDevices().Name() : "loopback";
  EXPECT_EQ(NameOf({}), expected);
}

}  // namespace
}  // namespace quillon::platform::audio
