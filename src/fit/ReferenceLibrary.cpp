/*
 * Solves the responses of each geometry in the reference list once, then answers lookups by exact
 * geometry name. A missing or damaged list gives no geometries, so every lookup returns nullptr.
 */
#include "fit/ReferenceLibrary.h"

const ResponseSet* ReferenceLibrary::ResponsesFor(const std::string& geometry) const
{
    for (const GeometryResponses& responses : geometries) {
        // The pointer leads into geometries, so it is valid only while the library lives and that
        // vector is unchanged.
        if (responses.geometry == geometry)
            return responses.solved ? &responses.responses : nullptr;
    }
    return nullptr;
}

ReferenceLibrary LoadReferenceLibrary(const std::string& workFolder, const MeasurementLoader& load)
{
    ReferenceLibrary library;
    std::vector<ReferenceEntry> entries;
    library.state = ReadReferenceDef(workFolder, entries);
    for (const std::string& geometry : ReferenceGeometries(entries))
        library.geometries.push_back(LoadGeometryResponses(workFolder, entries, geometry, load));
    return library;
}
