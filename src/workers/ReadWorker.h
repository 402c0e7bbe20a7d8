// The child side of a read worker: a process forked from the program that
// answers its requests (WorkerProtocol.h) on one socket until the program
// closes it. Whatever the file system does, only this process waits on it.
#pragma once

// Becomes a worker in a process just forked: signals as a fresh program has
// them, standard input, output and error on /dev/null, every descriptor but
// socket closed; then serves requests and exits when the program has gone.
// Makes system calls only, since the process may have been forked from one
// with several threads.
[[noreturn]] void ServeReadRequests(int socket);
