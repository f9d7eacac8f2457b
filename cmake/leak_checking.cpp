// Linked into every program of a sanitizer build, so that the leaks that are reported are ours.

/// Mesa's drivers keep their caches in their own statics, which look lost once the driver has been unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }

/// libsndfile does not free its Vorbis state when it refuses a damaged header.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:vorbis_info_init\n";
}
