# Runs SYNTH into an empty FOLDER. Only it knows the sounds' names, so they are reported afterwards as
# what the stamp depends on: a sound that is deleted is then made again.
file(REMOVE_RECURSE ${FOLDER})
execute_process(COMMAND ${SYNTH} ${FOLDER} COMMAND_ERROR_IS_FATAL ANY)
file(GLOB sounds RELATIVE ${CMAKE_CURRENT_BINARY_DIR} ${FOLDER}/*.wav)
list(JOIN sounds " " sounds)
file(WRITE sounds.d "sounds.stamp: ${sounds}\n")
file(TOUCH sounds.stamp)
