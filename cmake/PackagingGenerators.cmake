# Read by CPack once per generator. The Debian package puts the program's
# folder under /opt; the archive holds the folder itself.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_PACKAGING_INSTALL_PREFIX "/opt/vared-with-tiko")
endif()
