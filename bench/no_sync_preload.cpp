// Loaded with LD_PRELOAD by bench/compare.sh: fsync and fdatasync return at once, so that a run
// shows what the packer's syncing costs.
extern "C" int fsync(int /*descriptor*/) { return 0; }
extern "C" int fdatasync(int /*descriptor*/) { return 0; }
