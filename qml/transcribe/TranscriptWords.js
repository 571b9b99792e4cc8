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

// The time span [t0, t1] of the words and pauses that overlap the document positions [from, to),
// or null when none does.
function timeSpan(ranges, from, to) {
    let first = -1
    let last = -1
    for (let i = 0; i < ranges.length; ++i) {
        const r = ranges[i]
        if (r.end <= from || r.start >= to)
            continue
        if (first < 0)
            first = i
        last = i
    }
    if (first < 0)
        return null
    return { t0: ranges[first].t0, t1: ranges[last].t1 }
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
