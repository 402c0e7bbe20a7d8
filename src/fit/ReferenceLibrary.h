// The responses of every container the work folder's references cover,
// solved once before a batch analyses its files.
#pragma once

#include "fit/GeometryResponses.h"

#include <string>
#include <vector>

struct ReferenceLibrary {
    int state = 1; // as ReadReferenceDef: 0 read, 1 no references, -1 damaged
    std::vector<GeometryResponses> geometries; // in the order the file names them

    // The solved responses of geometry; nullptr where it has none (the
    // window method then).
    const ResponseSet* ResponsesFor(const std::string& geometry) const;
    // What the references of geometry give; nullptr where it has none.
    const GeometryResponses* GeometryFor(const std::string& geometry) const;
};

// workFolder ends with a separator.
ReferenceLibrary LoadReferenceLibrary(const std::string& workFolder, const MeasurementLoader& load);
