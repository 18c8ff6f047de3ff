add_dependencies(${target} tarn-serve)
