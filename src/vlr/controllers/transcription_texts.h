// The texts and figures every part of transcription shares: run states, backends, the message
// line's texts, the milestones and the keys of the project file's "transcript" section.
#pragma once

#include <QtGlobal>

namespace vlr::controllers {

inline constexpr double MAX_CLOUD_PACKAGE_DURATION = 300.0;
inline constexpr double TARGET_LOCAL_PACKAGE_DURATION = 0;
inline constexpr double ASSEMBLYAI_CREDITS_PER_SECOND = 0.375;
inline constexpr double ELEVENLABS_CREDITS_PER_SECOND = 1.0;
// How long detection waits for analysis audio that is still being prepared, and how often it looks.
inline constexpr double AUDIO_WAIT_LIMIT_SECONDS = 30.0;
inline constexpr double AUDIO_POLL_STEP_SECONDS = 0.1;

namespace transcription_texts {
inline constexpr char STATUS_IDLE[] = "idle";
inline constexpr char STATUS_PREPARING[] = "preparing";
inline constexpr char STATUS_DOWNLOADING[] = "downloading";
inline constexpr char STATUS_TRANSCRIBING[] = "transcribing";
inline constexpr char STATUS_READY[] = "ready";
inline constexpr char STATUS_ERROR[] = "error";
inline constexpr char TRANSLATION_TRANSLATING[] = "translating";
inline constexpr char BACKEND_LOCAL[] = "local";
inline constexpr char BACKEND_CLOUD[] = "cloud";
// The texts of the message line are kept in English and shown in the interface's language
// (`downloadMessage`), in the translation context of the controller.
inline constexpr char MESSAGE_TRANSLATION_CONTEXT[] = "TranscriptionController";
inline constexpr char DOWNLOADING_MESSAGE[] = QT_TRANSLATE_NOOP(
    "TranscriptionController", "Downloading transcription model...\nThis only happens the first time a model is used.");
// Shown while local recognition lacks its model (%1: the model's size).
inline constexpr char NEEDS_DOWNLOAD_MESSAGE[] =
    QT_TRANSLATE_NOOP("TranscriptionController", "Model needs to be downloaded. Size: %1");
inline constexpr char SELECT_TRACK_MESSAGE[] =
    QT_TRANSLATE_NOOP("TranscriptionController", "Select an audio track to transcribe.");
inline constexpr char NO_AUDIO_MESSAGE[] =
    QT_TRANSLATE_NOOP("TranscriptionController", "No audio available for transcription.");
inline constexpr char NO_WORDS_MESSAGE[] = QT_TRANSLATE_NOOP("TranscriptionController", "No speech was recognised");
// A sentence recognised again without a word.
inline constexpr char NOTHING_RECOGNISED_IN_SENTENCE_MESSAGE[] =
    QT_TRANSLATE_NOOP("TranscriptionController", "Nothing was recognised in this sentence");
// A failure: the prefix followed by its text; shown as the translated pattern (%1: the text).
inline constexpr char ERROR_PREFIX[] = "Error: ";
inline constexpr char ERROR_PATTERN[] = QT_TRANSLATE_NOOP("TranscriptionController", "Error: %1");
inline constexpr char DOWNLOAD_FAILED_PREFIX[] = "Download failed: ";
inline constexpr char DOWNLOAD_FAILED_PATTERN[] = QT_TRANSLATE_NOOP("TranscriptionController", "Download failed: %1");
inline constexpr char TRACK_LABEL_PREFIX[] = "Track ";
inline constexpr char TRANSLATION_MODEL_MISSING[] = "Translation model not initialized";
inline constexpr char DEFAULT_SUBTITLE_FILE[] = "subtitles.srt";
inline constexpr char SUBTITLE_WRITE_FAILED_PREFIX[] = "Could not write subtitles to ";
inline constexpr char MILESTONE_START_TRANSCRIPTION[] = "start_transcription";
inline constexpr char MILESTONE_DOWNLOAD_MODEL[] = "download_model";
inline constexpr char MILESTONE_TRANSCRIPT_SELECTION[] = "transcript_selection";
// Keys of the project file's "transcript" section.
inline constexpr char KEY_SEGMENTS[] = "segments";
inline constexpr char KEY_EMBED_SUBTITLES[] = "embed_subtitles";
inline constexpr char KEY_CURRENT_TRANSLATION_VIEW[] = "current_translation_view";
inline constexpr char KEY_SPEECHLESS_SEGMENTS[] = "speechless_segments";
inline constexpr char KEY_SPEAKER_TURNS[] = "speakerTurns";
}  // namespace transcription_texts

}  // namespace vlr::controllers
