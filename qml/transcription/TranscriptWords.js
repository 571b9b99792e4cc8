.pragma library

// Lookups in the word ranges the transcript document reports: entries {start, end, t0, t1, segId,
// isPause} in document order, `end` exclusive.

// The index of the word or pause whose span holds the position (or that ends right at it), -1 when
// none does.
function indexAt(ranges, position) {
    let lo = 0
    let hi = ranges.length - 1
    while (lo <= hi) {
        const mid = (lo + hi) >> 1
        const r = ranges[mid]
        if (position < r.start)
            hi = mid - 1
        else if (position > r.end)
            lo = mid + 1
        else
            return mid
    }
    return -1
}

// The index of the first word or pause that ends after the position (ranges.length when none).
function firstEndingAfter(ranges, position) {
    let lo = 0
    let hi = ranges.length
    while (lo < hi) {
        const mid = (lo + hi) >> 1
        if (ranges[mid].end <= position)
            lo = mid + 1
        else
            hi = mid
    }
    return lo
}

// The time span [t0, t1] of the words and pauses that overlap the document positions [from, to),
// or null when none does.
function timeSpan(ranges, from, to) {
    const first = firstEndingAfter(ranges, from)
    if (first >= ranges.length || ranges[first].start >= to)
        return null
    let last = first
    while (last + 1 < ranges.length && ranges[last + 1].start < to)
        ++last
    return { t0: ranges[first].t0, t1: ranges[last].t1 }
}

// The time spans [t0, t1] of the runs of words (pauses left out) that overlap the document positions
// [from, to): a pause ends a run.
function wordRuns(ranges, from, to) {
    const runs = []
    let run = null
    for (let i = firstEndingAfter(ranges, from); i < ranges.length && ranges[i].start < to; ++i) {
        const r = ranges[i]
        if (r.isPause) {
            run = null
            continue
        }
        if (run === null) {
            run = [r.t0, r.t1]
            runs.push(run)
        } else {
            run[1] = Math.max(run[1], r.t1)
        }
    }
    return runs
}

// Adds the ranges of a newly drawn segment to the list in place, keeping it in document order
// (a segment drawn at the end only appends).
function append(list, ranges) {
    const inOrder = list.length === 0 || ranges.length === 0 || ranges[0].start >= list[list.length - 1].start
    for (let i = 0; i < ranges.length; ++i)
        list.push(ranges[i])
    if (!inOrder)
        list.sort((a, b) => a.start - b.start)
}

// The search matches of `query` in `text`, case-insensitive, the document's no-break spaces matching
// plain ones: {charStart, charEnd} per match.
function findMatches(text, query) {
    const out = []
    const needle = query.trim().replace(/\s+/g, " ").toLowerCase()
    if (needle.length === 0)
        return out
    // Lower-cased one code unit at a time, so that every position stays the document's.
    let haystack = ""
    for (const c of text.replace(/[\u00a0\u2029\n]/g, " ")) {
        const lower = c.toLowerCase()
        haystack += lower.length === c.length ? lower : c
    }
    let at = haystack.indexOf(needle)
    while (at >= 0) {
        out.push({ charStart: at, charEnd: at + needle.length })
        at = haystack.indexOf(needle, at + needle.length)
    }
    return out
}
