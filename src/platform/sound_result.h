#pragma once
// What a sound device call returns. The values and names are those the
// program prints in its messages ("MMSYSERR_NODRIVER", "WAVERR_BADFORMAT"),
// so a device of any kind reports its failures in the program's own words.
#include <string_view>

namespace quillon::platform {

enum class SoundResult : int {
  NoError = 0,
  Error = 1,          // MMSYSERR_ERROR: a failure no other name fits
  BadDeviceId = 2,    // MMSYSERR_BADDEVICEID: the device asked for does not exist
  Allocated = 4,      // MMSYSERR_ALLOCATED: the device is busy (held by another program)
  InvalidHandle = 5,  // MMSYSERR_INVALHANDLE: the device is not open
  NoDriver = 6,       // MMSYSERR_NODRIVER: no sound device or sound server
  NoMem = 7,          // MMSYSERR_NOMEM: out of memory
  NotSupported = 8,   // MMSYSERR_NOTSUPPORTED
  InvalidParam = 11,  // MMSYSERR_INVALPARAM
  BadFormat = 32,     // WAVERR_BADFORMAT: the device refuses the PCM format
  StillPlaying = 33,  // WAVERR_STILLPLAYING: buffers are still queued
  Unprepared = 34,    // WAVERR_UNPREPARED: the buffer was not prepared
  Sync = 35,          // WAVERR_SYNC
};

// "MMSYSERR_NOERROR", "MMSYSERR_NODRIVER", … ; "MMSYSERR_ERROR" for a value
// outside the list.
std::string_view SoundResultName(SoundResult result);

}  // namespace quillon::platform
