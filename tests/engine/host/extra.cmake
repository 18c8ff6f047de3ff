tarn_link_packages(${target} sdl2)
