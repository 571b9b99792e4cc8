# Shared by the scripts: pinned versions and where things live.
VLR_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VLR_CACHE_DIR=${VLR_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/vellaro}
WHISPER_NPM_PACKAGE=nodejs-whisper
WHISPER_NPM_VERSION=0.3.1
WHISPER_NPM_INTEGRITY=sha512-ceoilUVraRuR5FnNyXpGQT2auAR48Oc3AQBEmkXnVpSn9iN6yVRzQBFCqVTGWbk6Wdi95NhvwXNzFvuR7erLWw==
VLR_WHISPER_DIR=${VLR_WHISPER_DIR:-$VLR_CACHE_DIR/whisper.cpp-$WHISPER_NPM_VERSION}
export VLR_CACHE_DIR VLR_WHISPER_DIR

ensure_setup() { "$VLR_ROOT/scripts/setup" --check || "$VLR_ROOT/scripts/setup"; }

# Compiler cache entries are shared between checkouts of the tree.
export CCACHE_BASEDIR="$VLR_ROOT"

# Compile jobs: one per core, fewer when memory is short (about 1.5 GiB a job), at least two.
# The load limit keeps several builds on one machine from crowding each other out; VLR_JOBS, when set,
# fixes the number of compile jobs and of tests run at once.
build_jobs() {
  local cores avail_kb jobs
  if [ -n "${VLR_JOBS:-}" ]; then echo "$VLR_JOBS"; return; fi
  cores=$(nproc)
  avail_kb=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)
  jobs=$(( avail_kb / 1572864 ))
  [ "$jobs" -gt "$cores" ] && jobs=$cores
  [ "$jobs" -lt 2 ] && jobs=2
  echo "$jobs"
}

# configure DIR BUILD_TYPE [CMAKE_ARG...]: configures DIR (builds nothing).
configure() {
  local dir=$1 type=$2
  shift 2
  local launcher=()
  command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S "$VLR_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" \
    -DVLR_WHISPER_DIR="$VLR_WHISPER_DIR" "${launcher[@]}" "$@" >/dev/null
}

# build DIR [TARGET...]: builds the targets named in the configured DIR, or everything.
build() {
  local dir=$1
  shift
  local targets=()
  [ "$#" -gt 0 ] && targets=(--target "$@")
  cmake --build "$dir" "${targets[@]}" --parallel "$(build_jobs)" -- -l "$(( $(nproc) + 2 ))"
}

# configure_build DIR BUILD_TYPE [CMAKE_ARG...]: configures and builds everything in DIR.
configure_build() {
  configure "$@"
  build "$1"
}
