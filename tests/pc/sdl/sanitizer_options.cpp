// The display libraries behind SDL (D-Bus, the GL drivers, unloaded at SDL_Quit) keep
// allocations until exit, which the leak checker cannot attribute; the window tests run without
// it. Address and undefined-behaviour checks stay on.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
