// What this process holds, read from /proc: its resident memory, its open
// file descriptors, its child processes and the converters on the machine.
#pragma once

struct ProcessCensus {
    long residentKiB = 0; // VmRSS
    int openDescriptors = 0;
    int children = 0; // zombies included
    int converters = 0; // processes named nkf, anyone's
};

ProcessCensus TakeCensus();
