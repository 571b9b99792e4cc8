// The sound output package: the output stream and the ring buffer it plays.
#pragma once

#include "vlr/media/audio/native_audio.h"   // IWYU pragma: export  (NativeRingBuffer)
#include "vlr/media/audio/native_stream.h"  // IWYU pragma: export  (NativeOutputStream)
