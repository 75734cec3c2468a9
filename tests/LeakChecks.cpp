// Compiled into every sanitized program: keeps the leak checker from reporting what is not ours to free.

extern "C" {

/// Fontconfig links its live configuration by offsets, which the checker cannot follow.
/// D-Bus, which SDL starts for a real window, is never shut down.
const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

/// The runtime's own record of late libraries' thread storage stays off. It takes a block that the C library allocates
/// 16 bytes into a page for the layout of an old C library, reads the block's bounds from the allocator's header before
/// it, and at the exit scans that made-up range and crashes: once in a few hundred starts of the graphics driver, whose
/// compiler keeps 24 bytes of thread storage. The blocks are allocations like any other, which the C library's table of
/// them leads to, so what they hold is still followed.
const char* __lsan_default_options()
{
    return "print_suppressions=0:intercept_tls_get_addr=0";
}

/// Never unloads a library. What a graphics driver keeps in its globals would otherwise look lost once SDL lets go of
/// it, and would have no name left to suppress it by.
int dlclose(void*)
{
    return 0;
}
}
