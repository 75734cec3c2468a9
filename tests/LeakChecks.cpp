// Compiled into every sanitized program: keeps the leak checker from reporting what is not ours to free.

extern "C" {

/// Fontconfig links its live configuration by offsets, which the checker cannot follow.
/// D-Bus, which SDL starts for a real window, is never shut down.
const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

/// Never unloads a library. What a graphics driver keeps in its globals would otherwise look lost once SDL lets go of
/// it, and would have no name left to suppress it by.
int dlclose(void*)
{
    return 0;
}
}
