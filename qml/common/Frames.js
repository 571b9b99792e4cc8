.pragma library
// Frame look-ups of the workspace that the preview, the transport bar and the frame strip share.

// Whether the workspace has video frames indexed to ask about: from the moment the frame index of
// the attached media is in (shortly after it is attached), not only once its analysis audio is
// complete.
function indexed(workspace) {
    return !!workspace && workspace.frames.indexed && workspace.mediaSession.hasVideo
           && workspace.mediaSession.mediaDuration > 0
}

// The global frame index under the playhead; -1 while no video frames are indexed.
function underPlayhead(workspace) {
    if (!indexed(workspace)) return -1
    try {
        var index = workspace.frames.frameIndexAtTime(workspace.transport.playbackPosition)
        return index === undefined ? -1 : index
    } catch (e) {
        return -1
    }
}

// The number of video frames of the joined timeline; 0 while none are indexed.
function count(workspace) {
    if (!indexed(workspace)) return 0
    try {
        var frames = workspace.frames.frameCount()
        return frames === undefined ? 0 : frames
    } catch (e) {
        return 0
    }
}
