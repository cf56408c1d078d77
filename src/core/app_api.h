#pragma once

// Marks the classes with signals that programs and tests use from the
// application library. On Windows that library is a DLL, and a program that
// takes the address of one of its functions without importing it gets the
// address of a local jump into it: Qt finds a signal by its address, so a
// connection or a signal spy would find no signal at all.
#if defined(_WIN32) && defined(TIKO_APP_IMPORTED)
#define TIKO_APP_API __declspec(dllimport)
#else
#define TIKO_APP_API
#endif
