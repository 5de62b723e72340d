#ifdef __SANITIZE_ADDRESS__

/// Keeps the graphics driver loaded to the end. What its globals hold would otherwise be reported as leaks.
extern "C" int dlclose(void*) {
    return 0;
}

/// The leak check at exit crashes in the thread storage of loaded libraries when it follows each of their
/// lookups, so it leaves those to the system's loader.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
