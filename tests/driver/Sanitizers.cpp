#ifdef __SANITIZE_ADDRESS__

/// Keeps the graphics driver loaded to the end. What its globals hold would otherwise be reported as leaks.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
