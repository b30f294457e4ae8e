/*
 * Maps a channel option's text to a ChannelMask. Only exact all-upper or all-lower spellings are
 * accepted, so "Ab" fails like any other value, as a usage error with exit 2.
 */
#include "cli/channel_option.h"

#include "cli/cli_error.h"

namespace quillon::cli {

panel::ChannelMask ChannelMaskOption(const std::string& option, const std::string& value) {
  using panel::ChannelMask;
  if (value == "A" || value == "a") return ChannelMask::A;
  if (value == "B" || value == "b") return ChannelMask::B;
  if (value == "AB" || value == "ab" || value == "A&B" || value == "a&b") return ChannelMask::AB;
  throw UsageError(option + " takes A, B or AB");
}

}  // namespace quillon::cli
