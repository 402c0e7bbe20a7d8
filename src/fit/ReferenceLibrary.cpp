/*
 * Loads the reference list, solves each container in it once and looks the results up by exact
 * geometry text. The pointers handed out point into the library's vector and hold while the
 * library lives unchanged.
 */
#include "fit/ReferenceLibrary.h"

const ResponseSet* ReferenceLibrary::ResponsesFor(const std::string& geometry) const
{
    const GeometryResponses* responses = GeometryFor(geometry);
    return responses && responses->solved ? &responses->responses : nullptr;
}

const GeometryResponses* ReferenceLibrary::GeometryFor(const std::string& geometry) const
{
    for (const GeometryResponses& responses : geometries) {
        if (responses.geometry == geometry)
            return &responses;
    }
    return nullptr;
}

ReferenceLibrary LoadReferenceLibrary(const std::string& workFolder, const MeasurementLoader& load)
{
    ReferenceLibrary library;
    std::vector<ReferenceEntry> entries;
    // A missing or damaged list leaves entries empty, so the library then has a state but no
    // geometries.
    library.state = ReadReferenceDef(workFolder, entries);
    for (const std::string& geometry : ReferenceGeometries(entries))
        library.geometries.push_back(LoadGeometryResponses(workFolder, entries, geometry, load));
    return library;
}
