/*
 * Asks the X server how wide a frame the window manager puts around a window, and returns it as
 * margins in logical pixels. QueryFrameExtents first makes sure that there is an X11 connection
 * and a live window manager, then reads the extents property, and if it is missing requests an
 * estimate and polls for it. Failure at any stage gives zero margins, so callers cannot tell an
 * unknown frame from an absent one. The helpers wait for the server's replies, so the call blocks.
 */
#include "platform/FrameExtents.h"

#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace platform {

namespace {

    // xcb allocates replies with malloc, so they must be released with free, not delete.
    struct FreeReply {
        void operator()(void* reply) const { std::free(reply); }
    };
    template <class T> using Reply = std::unique_ptr<T, FreeReply>;

    xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name)
    {
        // The 0 lets the server create the atom if the name is new. A failed request yields a null
        // reply, turned into the none atom below.
        const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection,
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    }

    // A property's 32-bit values; empty when it is not set or of another type.
    std::vector<uint32_t> Property32(
        xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
    {
        // The length counts 32-bit units, so at most 1024 values are read.
        const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
        if (!reply || reply->type != type || reply->format != 32)
            return {};
        const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
        // The length is in bytes: 16 bytes make 4 values.
        return std::vector<uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
    }

    // A window manager runs when the root's check window names itself (EWMH);
    // a property left behind by one that has ended does not.
    bool WindowManagerRuns(xcb_connection_t* connection, xcb_window_t root)
    {
        const xcb_atom_t check = InternAtom(connection, "_NET_SUPPORTING_WM_CHECK");
        const std::vector<uint32_t> child = Property32(connection, root, check, XCB_ATOM_WINDOW);
        // If the window named by the root no longer exists, the second read comes back empty and
        // cannot equal the one-element list.
        return child.size() == 1 && Property32(connection, child[0], check, XCB_ATOM_WINDOW) == child;
    }

    bool Supports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t feature)
    {
        const std::vector<uint32_t> supported
            = Property32(connection, root, InternAtom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
        return std::find(supported.begin(), supported.end(), feature) != supported.end();
    }

    void RequestEstimate(
        xcb_connection_t* connection, xcb_window_t root, xcb_window_t window, xcb_atom_t request)
    {
        xcb_client_message_event_t event {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = request;
        // Sent to the root with the substructure masks, the event reaches the window manager,
        // which listens there.
        xcb_send_event(connection, 0, root,
            XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
            reinterpret_cast<const char*>(&event));
        // xcb buffers requests; flushing sends this one before the caller starts to wait.
        xcb_flush(connection);
    }

} // namespace

QMargins QueryFrameExtents(const QWidget& window)
{
    const auto* x11
        = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return {};
    // winId creates the native window if there is none yet, so the property has something to be
    // set on.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    // The geometry reply also names the root of the window's screen. Without a window manager
    // nobody would answer the request, and the wait below would run its full second for nothing.
    if (!geometry || !WindowManagerRuns(connection, geometry->root))
        return {};

    const xcb_atom_t extentsAtom = InternAtom(connection, "_NET_FRAME_EXTENTS");
    std::vector<uint32_t> extents = Property32(connection, id, extentsAtom, XCB_ATOM_CARDINAL);
    const xcb_atom_t request = InternAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (extents.size() != 4 && Supports(connection, geometry->root, request)) {
        // The window manager sets the property in answer to the request; a
        // busy one may take a moment.
        RequestEstimate(connection, geometry->root, id, request);
        using namespace std::chrono_literals;
        // The steady clock keeps the limit right when the system time is changed. The calling
        // thread sleeps meanwhile, for about a second at worst.
        const auto giveUp = std::chrono::steady_clock::now() + 1s;
        while (extents.size() != 4 && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(5ms);
            extents = Property32(connection, id, extentsAtom, XCB_ATOM_CARDINAL);
        }
    }
    if (extents.size() != 4)
        return {};
    // In device pixels: left, right, top, bottom.
    const qreal ratio = window.devicePixelRatioF();
    const auto logical = [ratio](uint32_t pixels) { return qRound(pixels / ratio); };
    // QMargins takes left, top, right, bottom, hence the swapped middle indices: at ratio 2, the
    // values 2, 4, 60, 8 become left 1, top 30, right 2, bottom 4.
    return QMargins(logical(extents[0]), logical(extents[2]), logical(extents[1]), logical(extents[3]));
}

} // namespace platform
