#pragma once
// The processor time this process has used so far, all threads, user and system together.
// One implementation per platform (ProcessCpuPosix.cpp, ProcessCpuWin.cpp).

double ProcessCpuSeconds();
