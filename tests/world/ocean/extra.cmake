tarn_link_packages(${target} fftw3)
