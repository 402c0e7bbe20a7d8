// What this process holds, read from /proc: its resident memory, its open
// file descriptors, its child processes and the conversion processes (script
// or converter) running from its work folder.
#pragma once

struct ProcessCensus {
    long residentKiB = 0; // VmRSS
    int openDescriptors = 0;
    int children = 0; // zombies included
    int converters = 0; // orphans included
};

ProcessCensus TakeCensus();
