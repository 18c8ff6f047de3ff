/*
 * Describes the model demos' components to the type registry, pairing each public field with a
 * name. The names are plain strings, so renaming a member in C++ does not change them.
 */
#include "tools/demos/types.h"

#include "engine/reflect/describe.h"
#include "engine/scene/transform.h"
#include "tools/demos/models/combine_mesh.h"
#include "tools/demos/models/dynamic_batch_combine.h"
#include "tools/demos/models/fade_model.h"
#include "tools/demos/models/model_trials.h"

namespace tarn {

void DescribeModelDemoTypes(TypeRegistry& types) {
    types.Describe<FadeTest, Component>("FadeTest").Field("go", &FadeTest::go).Field("time", &FadeTest::time);
    // These three values can come from loaded data, which is why CombineMesh has a check in
    // OnFieldsLoaded.
    types.Describe<CombineMesh, Component>("CombineMesh")
        .Field("mesh_num", &CombineMesh::mesh_num)
        .Field("mesh_grid_num", &CombineMesh::mesh_grid_num)
        .Field("grid_size", &CombineMesh::grid_size);
    types.Describe<DynamicBatchCombine, Component>("DynamicBatchCombine")
        .Field("arrow_A", &DynamicBatchCombine::arrow_A)
        .Field("arrow_B", &DynamicBatchCombine::arrow_B)
        .Field("trans_A", &DynamicBatchCombine::trans_A)
        .Field("trans_B", &DynamicBatchCombine::trans_B);
    // This type and the next have no fields of their own to describe.
    types.Describe<AnimationStateContrl, Component>("AnimationStateContrl");
    types.Describe<test, Component>("test");
}

}  // namespace tarn
