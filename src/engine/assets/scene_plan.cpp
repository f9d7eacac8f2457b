/*
 * Teaches `Resources` to load templates, assets, scenes and texts. Templates and assets are
 * published before their fields are read, while a scene is published as a plan whose document is
 * read afresh at each `Build`.
 */
#include "engine/assets/scene_plan.h"

#include "engine/assets/packed_data.h"
#include "engine/core/files.h"
#include "engine/scene/stage.h"
#include "engine/scene/tree_builder.h"

namespace engine {
namespace {

Ref<Asset> Named(const Ref<Asset>& asset, const Resource& resource) {
    asset->SetName(std::string(resource.Name()));
    return asset;
}

void LoadTemplate(const Resource& resource, const Resources::Publish& publish) {
    const Data body = ReadDocument(resource);
    TreeBuilder builder;
    publish(builder.Add(std::string(resource.Name()), body, *Stage::Shelf()));
    // Comes after publishing, so that a field leading back to this template finds it already
    // loaded.
    builder.ReadFields();
}

void LoadAsset(const Resource& resource, const Resources::Publish& publish) {
    const Data document = ReadDocument(resource);
    if (document.Entries().size() != 1) document.Fail("expected one key, the asset's type, with its fields below it");
    const auto& [typeName, fields] = document.Entries().front();
    const TypeInfo* type = Types::Find(typeName);
    // Components are turned away here because the cast to `Asset` below checks nothing itself.
    if (!type || type->isComponent) fields.Fail("unknown asset type \"" + typeName + "\"");

    auto& asset = static_cast<Asset&>(*type->create());
    Asset::Enlist(asset);
    publish(Named(&asset, resource));
    Fields::Of(asset).Read(fields, {}, type->name);
    FinishLoading(asset, *type, fields);
}

} // namespace

void ScenePlan::Build(Scene& scene) const {
    const Data roots = ReadDocument(_resource);
    TreeBuilder builder;
    // The roots are all added before any field is read, so the order matters when a field names
    // something further down.
    for (const auto& [name, body] : roots.Entries()) builder.Add(name, body, scene);
    builder.ReadFields();
}

void RegisterDocumentKinds() {
    Resources::RegisterKind("template", LoadTemplate);
    Resources::RegisterKind("asset", LoadAsset);
    Resources::RegisterKind("scene", [](const Resource& resource, const Resources::Publish& publish) {
        // The plan keeps a reference to `resource`, so a loader must be given the library's
        // lasting record and not a passing copy.
        publish(Named(Asset::Create<ScenePlan>(resource), resource));
    });
    Resources::RegisterKind("text", [](const Resource& resource, const Resources::Publish& publish) {
        std::string text = resource.file.empty() ? resource.data.AsText() : ReadFile(resource.file);
        publish(Named(Asset::Create<TextAsset>(std::move(text)), resource));
    });
}

} // namespace engine
