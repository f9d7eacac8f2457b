#pragma once

#include "engine/assets/resources.h"

// The form in which the packer hands content to the game: quick to read, and still knowing its files and lines.

namespace engine {

std::string PackData(const Data& data);
/// Throws `DataError` on bytes that `PackData` did not write.
Data UnpackData(std::string_view bytes);

/// A resource's document: the packed file if it has one, else its `data`.
Data ReadDocument(const Resource& resource);

/// Resources as the lines of a catalogue, and back. Reading throws `DataError` on a malformed line.
Data ToCatalogueLines(const std::vector<Resource>& resources);
std::vector<Resource> FromCatalogueLines(Data lines);

/// In the catalogue, files are named from its folder.
void WriteCatalogue(const std::string& folder, const std::vector<Resource>& resources);
std::vector<Resource> ReadCatalogue(const std::string& folder);

} // namespace engine
