// The face of the media engine that the application sees: the indexed media container and its
// exact times, the FFmpeg handles and error texts, the failures said to the user by kind and
// values, the engine's logging, the export vocabulary and
// plan records, the output format and stream plan of a file, the cutting run (one file, or one
// file per kept range), the streams of a join continued file after file, the output container and
// the stream generators that feed it, the partial files every writer goes through, and the
// background work joined before exit. The cutters and the picture restarts behind them stay
// inside the engine.
#pragma once

#include "splicora/background_threads.h"
#include "splicora/cut_ffmpeg.h"
#include "splicora/export_formats.h"
#include "splicora/export_plan.h"
#include "splicora/failure.h"
#include "splicora/ffmpeg_raii.h"
#include "splicora/file_sync.h"
#include "splicora/fraction.h"
#include "splicora/huge_pages.h"
#include "splicora/joined_streams.h"
#include "splicora/logging.h"
#include "splicora/media_container.h"
#include "splicora/nal_tools.h"
#include "splicora/opus_packet.h"
#include "splicora/output_format.h"
#include "splicora/partial_files.h"
#include "splicora/splicora_cut.h"
#include "splicora/stream_generator.h"
