// What the program and a read worker (ReadWorkerPool.h) say to each other
// over a stream socket: frames of a FrameHeader and length bytes.
//
//     program -> worker   Read (path)  or  List (path)
//     worker -> program   for Read: Data (bytes) ..., then Done (FileReadOutcome)
//                         for List: Entry (EntryFlags byte, name) ..., then Listed (ListingEnd)
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

enum class FrameType : std::uint32_t { Read = 1, List, Data, Done, Entry, Listed };

struct FrameHeader {
    FrameType type;
    std::uint32_t length; // of the bytes that follow
};

// The longest path a request carries, and the most bytes of any frame.
constexpr std::uint32_t kMaxRequestPath = 4096;
constexpr std::uint32_t kMaxFrameBytes = 65536;

// An Entry's first byte.
enum EntryFlags : std::uint8_t {
    kEntryFolder = 1, // a folder, not a link to one
    kEntryRegular = 2, // a regular file, links followed
};

// How a List ended.
enum class ListingEndStatus : std::int32_t { NotAFolder, Listed, CannotList };

struct ListingEnd {
    ListingEndStatus status;
    std::int32_t error; // errno of CannotList
};

// Sends one frame, whole; false when the other side has gone. Never raises
// SIGPIPE. Makes system calls only, for a forked worker.
bool SendFrame(int socket, FrameType type, const void* bytes, std::uint32_t length);

enum class Receipt { Received, TimedOut, Ended };

// Receives exactly size bytes before deadline. Ended when the other side
// has gone (or sent less).
Receipt ReceiveExactly(
    int socket, void* bytes, std::size_t size, std::chrono::steady_clock::time_point deadline);

// Receives exactly size bytes, waiting as long as it takes; false when the
// other side has gone. System calls only, for a forked worker.
bool ReceiveAll(int socket, void* bytes, std::size_t size);
